#pragma once

#include "menus/account/RegisterUserRequest.h"
#include "menus/frame/MenuScript.h"
#include "runtime/controls/InputField.h"
#include "ui/text/MultilineTextScript.h"

namespace quillaby {

/// Makes an account, once a grown-up has passed the gate, and logs in to it.
class RegistrationScript : public Component {
public:
    static constexpr std::size_t MIN_PASSWORD_CHAR = 4;

    /// Of any entry. No e-mail address is longer.
    static constexpr std::size_t MAX_CHAR = 254;

    static constexpr const char* ERROR_ILLEGAL_USERNAME = "ERROR_ILLEGAL_USERNAME";
    static constexpr const char* ERROR_ILLEGAL_EMAIL = "ERROR_ILLEGAL_EMAIL";
    static constexpr const char* ERROR_PASSWORD = "ERROR_PASSWORD";

    Ref<InputField> UsernameField;
    Ref<InputField> EmailField;
    Ref<InputField> PasswordField;
    Ref<SceneObject> loading;
    Ref<MultilineTextScript> error;
    Ref<MenuScript> menu;

    /// Does nothing while a registration is under way.
    void Register();

    /// Every fault of the three entries, in their order.
    static ValidationResult Validate(const RegisterUserRequest& request);

private:
    void Send(const RegisterUserRequest& request);
    void LogIn(const RegisterUserRequest& request);
    void Fail(const std::vector<std::string>& errorKeys) const;
};

}  // namespace quillaby
