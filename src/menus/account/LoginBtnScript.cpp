/*
 * Keeps the button's caption and its action in step through `key_`, which Refresh sets from the
 * login state.
 */
#include "menus/account/LoginBtnScript.h"

#include "app/SceneChanger.h"
#include "menus/frame/MenuScript.h"
#include "services/account/LoginManager.h"

namespace quillaby {

void LoginBtnScript::Refresh() {
    key_ = LoginManager::Instance().IsLoggedIn() ? LOGOUT_KEY : LOGIN_KEY;
    txt->SetCurrntText(key_, true);
}

void LoginBtnScript::PerformOperation() const {
    // Decided by the caption last shown, not by the login state at the moment of the press.
    if (key_ == LOGOUT_KEY) {
        LoginManager::Instance().Logout();
        SceneChanger::GoBackOrMain();
    } else if (auto* menu = Object().FindInParents<MenuScript>()) {
        menu->ShowLoginPage();
    }
}

}  // namespace quillaby
