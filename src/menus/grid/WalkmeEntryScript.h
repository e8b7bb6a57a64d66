#pragma once

#include "app/Game.h"
#include "app/SceneChanger.h"
#include "menus/grid/PuzzleEntryBaseScript.h"

namespace quillaby {

/// The tile that has the board demonstrate a lesson.
class WalkmeEntryScript : public PuzzleEntryBaseScript {
public:
    Template WalkMeTemplate;

    void OnStart() override { SetText("?"); }

    void OnRelease() override {
        HandOver(GameMode::WalkMe);
        Game::Instance().WalkMeTemplate = WalkMeTemplate;
        SceneChanger::LoadScene("BoardScene");
    }
};

}  // namespace quillaby
