#pragma once

#include "app/SceneChanger.h"
#include "menus/frame/MenuScript.h"
#include "runtime/scene/World.h"

namespace quillaby {

/// The tent is there for its menu, and is left when that has closed.
class TentScript : public Component {
public:
    static void GoBack() { SceneChanger::GoBackOrMain(); }

    void OnStart() override {
        // Its own, and not a menu that has floated in from the scene before.
        if (auto* menu = World::Instance().Scene().FindInChildren<MenuScript>()) {
            menu->MenuClosed.Subscribe(*this, GoBack);
        }
    }
};

/// So is the workshop.
class WorkshopScript : public Component {
public:
    Ref<SceneObject> menu;

    static void GoBack() { SceneChanger::GoBackOrMain(); }

    void OnStart() override { menu->Get<MenuScript>().MenuClosed.Subscribe(*this, GoBack); }
};

}  // namespace quillaby
