#include "ui/widgets/TabNavigatorScript.h"

#include "runtime/input/Input.h"

namespace quillaby {

void TabNavigatorScript::OnStart() {
    if (!fields.empty()) Focus(fields.front());
}

// On the key's way down: a quick typist is into the next word before it comes up again.
void TabNavigatorScript::OnUpdate() {
    if (!Input::Instance().WentDown(Key::Tab)) return;
    const std::size_t step = Input::Instance().IsHeld(Key::LeftShift) ? fields.size() - 1 : 1;
    for (std::size_t index = 0; index < fields.size(); ++index) {
        if (!fields[index] || !fields[index]->IsFocused()) continue;
        Focus(fields[(index + step) % fields.size()]);
        return;
    }
}

void TabNavigatorScript::Focus(const Ref<InputField>& field) {
    if (field) field->Focus();
}

}  // namespace quillaby
