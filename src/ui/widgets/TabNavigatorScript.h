#pragma once

#include <vector>

#include "runtime/controls/InputField.h"

namespace quillaby {

/// Gives the keyboard to the first of its fields, and lets Tab and Shift+Tab go round them.
class TabNavigatorScript : public Component {
public:
    std::vector<Ref<InputField>> fields;

    void OnStart() override;
    void OnUpdate() override;

private:
    static void Focus(const Ref<InputField>& field);
};

}  // namespace quillaby
