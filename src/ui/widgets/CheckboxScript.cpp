/*
 * Keeps two copies of one state in step: SetValue passes it silently from checkbox to box, while a
 * press passes it back and raises OnChange.
 */
#include "ui/widgets/CheckboxScript.h"

namespace quillaby {

void CheckboxScript::SetValue(bool value) {
    IsSelected = value;
    innerCB->SetValue(value);
}

void CheckboxScript::OnValueChanged(bool value) {
    IsSelected = value;
    OnChange.Raise(value);
}

void InnerCheckBoxScript::SetValue(bool value) {
    IsSelected = value;
    Object().Picture(value ? checkedSprite : uncheckedSprite);
}

void InnerCheckBoxScript::Toggle() {
    SetValue(!IsSelected);
    cbScript->OnValueChanged(IsSelected);
}

}  // namespace quillaby
