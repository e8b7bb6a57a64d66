#pragma once

#include "app/Game.h"
#include "puzzles/levels/Level.h"
#include "runtime/render/Label.h"
#include "runtime/scene/World.h"

namespace quillaby {

/// A header's way to the city, which passes the scene history by.
class SubSceneHeader : public Component {
public:
    static void BackToMain() { World::Instance().LoadScene("Main"); }
};

/// Writes the name of the current level into the scene's "Header".
class SubScene : public SubSceneHeader {
public:
    void OnStart() override {
        SceneObject* header = World::Instance().FindNamed("Header");
        const Level* level = Game::Instance().CurrentLevel;
        if (header && level) header->Get<Label>().text = level->Name();
    }
};

}  // namespace quillaby
