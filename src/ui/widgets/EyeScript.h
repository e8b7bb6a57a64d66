#pragma once

#include "runtime/controls/InputField.h"
#include "ui/CursorManager.h"
#include "ui/widgets/AbstractSelect.h"

namespace quillaby {

/// Shows and hides what has been typed into a password field.
class EyeScript : public AbstractSelect {
public:
    Ref<InputField> password;

    void Toggle() {
        password->isPassword = !password->isPassword;
        password->isPassword ? ShowNormal() : ShowSelected();
        password->Focus();
    }

    void OnHover() override { CursorManager::Instance().SetSelect(); }
    void OnExit() override { CursorManager::Instance().SetDefault(); }
    void OnRelease() override { Toggle(); }
};

}  // namespace quillaby
