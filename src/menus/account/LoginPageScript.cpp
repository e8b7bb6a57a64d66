/*
 * Runs the login form. DoLogin checks the fields, locks the form and hands the request to
 * LoginManager, whose answer comes back through one of two callbacks. Both unlock the form, and a
 * failure also shows its message.
 */
#include "menus/account/LoginPageScript.h"

#include "app/Game.h"
#include "core/PlatformUtils.h"
#include "menus/account/FormBehaviour.h"
#include "menus/account/PrivacyPageScript.h"
#include "services/account/LoginManager.h"
#include "services/backend/DeviceManager.h"
#include "ui/text/AbstractLocalized.h"

namespace quillaby {

// A browser is often a shared computer's.
void LoginPageScript::OnCreate() {
    rememberMe->SetValue(!PlatformUtils::IsWebGL());
}

// Fills in the stored user name and unlocks the form, but leaves the password and the check box as
// they are.
void LoginPageScript::Init() {
    if (signUpButton) signUpButton->SetActive(!LoginManager::Instance().IsLoggedIn());
    loginField->SetValue(Game::Instance().GetGameData().UserData.Username);
    isEnabled_ = true;
}

void LoginPageScript::DoLogin() {
    if (!isEnabled_) return;
    error->SetActive(false);
    const LoginRequest request{loginField->Value(), passwordField->Value(), DeviceManager::Instance().GetDeviceInfo(),
                               rememberMe->IsSelected};
    // Fail also undoes the waiting state, which is harmless here since it hasn't begun.
    if (request.username.empty() || request.password.empty()) return Fail("ERROR_EMPTY_USERNAME_PASSWORD");

    SetWaiting(true);
    // The answer may come after the page is gone, and both callbacks use `this`, so WhileAlive
    // ties them to the page's life.
    LoginManager::Instance().Login(request, WhileAlive(*this, [this](const std::string&) { SetWaiting(false); }),
                                   WhileAlive(*this, [this](const Error& failure) { Fail(failure.Key); }), this);
}

void LoginPageScript::ShowResetPassword() const {
    Menu().WithParentControl([] { OpenWebPage("/cp/reset-password"); });
}

void LoginPageScript::OnValueChanged() const {
    FollowDirectionOfText(*loginField);
}

// The lock and the loading sign change together, so DoLogin is refused exactly while the sign is
// switched on from here.
void LoginPageScript::SetWaiting(bool waiting) {
    isEnabled_ = !waiting;
    loading->SetActive(waiting);
}

// Unlocks the form first, so that the user can try again while the message is showing.
void LoginPageScript::Fail(const std::string& errorKey) {
    SetWaiting(false);
    error->SetActive(true);
    error->Get<AbstractLocalized>().SetCurrntText(errorKey);
}

}  // namespace quillaby
