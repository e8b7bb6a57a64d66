/*
 * Ties each kind of building to the scene that a tap on it opens. The base class handles the
 * release: it checks that there is a scene and that this collider is on top, runs the
 * `OnBeforeMove` hook and then loads. The derived types supply the scene's name, and one of them
 * uses the hook to prepare the game.
 */
#pragma once

#include <string_view>

#include "app/Game.h"
#include "app/SceneChanger.h"
#include "core/utilities/MouseUtils.h"

namespace quillaby {

/// Where a tap on a building leads.
class AbstractMainBuildingAction : public Component {
public:
    virtual void OnBeforeMove() {}
    bool isOpenScene() const { return !scene_.empty(); }
    // The fallback name is for outside callers, because `OnRelease` returns early when there is no
    // scene.
    std::string_view GetSceneName() const { return isOpenScene() ? scene_ : "SubLevelScene"; }

    void OnRelease() override {
        if (!isOpenScene() || !MouseUtils::IsTopMostCollider(Object())) return;
        OnBeforeMove();
        SceneChanger::LoadScene(GetSceneName());
    }

protected:
    // Keeps a view and not a copy, so the text must outlive the component, as the string literals
    // below do.
    explicit AbstractMainBuildingAction(std::string_view scene) : scene_(scene) {}

private:
    std::string_view scene_;
};

/// Leads nowhere.
struct GeneralAction : AbstractMainBuildingAction {
    // The empty view makes `isOpenScene` false, so a tap ends before the hook.
    GeneralAction() : AbstractMainBuildingAction({}) {}
};

struct Tent : AbstractMainBuildingAction {
    Tent() : AbstractMainBuildingAction("Tent") {}
};

struct Workshop : AbstractMainBuildingAction {
    Workshop() : AbstractMainBuildingAction("Workshop") {}
};

// From here to `Lighthouse` the scene names are numbered 01 to 09 in order.
struct Pyramid : AbstractMainBuildingAction {
    Pyramid() : AbstractMainBuildingAction("01.PieceMovesScene") {}
};

struct Temple2 : AbstractMainBuildingAction {
    Temple2() : AbstractMainBuildingAction("02.GameBasics") {}
};

struct Temple3 : AbstractMainBuildingAction {
    Temple3() : AbstractMainBuildingAction("03.BasicMatesScene") {}
};

struct Temple4 : AbstractMainBuildingAction {
    Temple4() : AbstractMainBuildingAction("04.SpecialMovesScene") {}
};

struct Temple5 : AbstractMainBuildingAction {
    Temple5() : AbstractMainBuildingAction("05.Tactics") {}
};

struct Temple6 : AbstractMainBuildingAction {
    Temple6() : AbstractMainBuildingAction("06.AdvancedMates") {}
};

struct Temple7 : AbstractMainBuildingAction {
    Temple7() : AbstractMainBuildingAction("07.Draws") {}
};

struct Temple8 : AbstractMainBuildingAction {
    Temple8() : AbstractMainBuildingAction("08.Strategy") {}
};

struct Lighthouse : AbstractMainBuildingAction {
    Lighthouse() : AbstractMainBuildingAction("09.Champions") {}
};

/// Leads to a free game against the computer.
struct PlayingArena : AbstractMainBuildingAction {
    PlayingArena() : AbstractMainBuildingAction("BoardScene") {}

    void OnBeforeMove() override {
        Log::Debug("Preparing game");
        // Set in the hook, so the mode is in place before the scene begins to load.
        Game::Instance().GameMode = GameMode::Game;
    }
};

}  // namespace quillaby
