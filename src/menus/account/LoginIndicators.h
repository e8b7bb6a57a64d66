#pragma once

#include "runtime/scene/SceneObject.h"
#include "services/account/LoginManager.h"

namespace quillaby {

/// A picture of whether somebody was logged in when it was last enabled.
class AvatarScript : public Component {
public:
    Sprite loggedIn;
    Sprite loggedOut;

    void OnEnable() override { Object().Picture(LoginManager::Instance().IsLoggedIn() ? loggedIn : loggedOut); }
};

/// An invitation to log in, which switches itself off for somebody who has.
class LoginButtonScript : public Component {
public:
    void OnEnable() override { Object().SetActive(!LoginManager::Instance().IsLoggedIn()); }
};

}  // namespace quillaby
