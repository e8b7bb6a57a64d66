#pragma once

#include <string>

#include "menus/frame/MenuScript.h"
#include "runtime/controls/InputField.h"
#include "ui/widgets/CheckboxScript.h"

namespace quillaby {

/// Logs in with a user name and a password. A login that succeeds leaves the scene by itself.
class LoginPageScript : public Component, public IMenuPage {
public:
    Ref<InputField> loginField;
    Ref<InputField> passwordField;
    Ref<CheckboxScript> rememberMe;
    Ref<SceneObject> loading;

    /// A localized label.
    Ref<SceneObject> error;

    /// Optional.
    Ref<SceneObject> signUpButton;

    void Init() override;
    void OnPageShown() override {}

    /// Does nothing while a login is under way.
    void DoLogin();
    void SignUp() const { Menu().ShowRegistrationPage(); }
    void ShowResetPassword() const;
    void OnValueChanged() const;

    void OnCreate() override;
    void OnStart() override { Init(); }

private:
    MenuScript& Menu() const { return *Object().FindInParents<MenuScript>(); }
    void SetWaiting(bool waiting);
    void Fail(const std::string& errorKey);

    bool isEnabled_ = true;
};

}  // namespace quillaby
