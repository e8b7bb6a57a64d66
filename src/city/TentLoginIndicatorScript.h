/*
 * Registers for both login events on creation, and takes the first state from the login manager on
 * start. After that the bool in each event switches the renderer.
 */
#pragma once

#include "core/EventManager.h"
#include "runtime/render/SpriteRenderer.h"
#include "runtime/scene/SceneObject.h"
#include "services/account/LoginManager.h"

namespace quillaby {

/// The badge on the tent, which shows while somebody is logged in.
class TentLoginIndicatorScript : public Component, public Subscriber {
public:
    void OnCreate() override {
        EventManager::Instance().Register(EventManager::ON_LOGGED_IN, *this);
        EventManager::Instance().Register(EventManager::ON_LOGGED_OUT, *this);
    }

    void OnStart() override {
        sr_ = Object().Get<SpriteRenderer>();
        sr_->SetEnabled(LoginManager::Instance().IsLoggedIn());
    }

    void Accept(Sender, std::string_view, Arguments args) override {
        // An event that comes before `OnStart` can be dropped, since `OnStart` asks for the state
        // itself.
        if (sr_) sr_->SetEnabled(std::get<bool>(args.at(0)));
    }

private:
    Ref<SpriteRenderer> sr_;
};

}  // namespace quillaby
