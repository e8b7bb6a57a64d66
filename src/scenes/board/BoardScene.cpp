#include "scenes/board/BoardScene.h"

#include <utility>

#include "app/Game.h"
#include "app/GameMode.h"
#include "app/SceneChanger.h"
#include "board/BoardManager.h"
#include "board/play/HintButtonScript.h"
#include "city/upgrades/UpgradeButton.h"
#include "core/EventManager.h"
#include "core/PlatformUtils.h"
#include "menus/navigation/NavigationPanel.h"
#include "runtime/animation/AnimationClip.h"
#include "runtime/animation/Animator.h"
#include "runtime/base/Event.h"
#include "runtime/render/Camera.h"
#include "runtime/scene/Resources.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/scene/World.h"
#include "scenes/board/Authoring.h"
#include "scenes/board/Banners.h"
#include "scenes/board/Captures.h"
#include "scenes/board/Layers.h"
#include "scenes/board/Marks.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Stagecraft.h"
#include "scenes/menus/Navigation.h"
#include "scenes/narrator/Help.h"
#include "scenes/shared/Coins.h"
#include "ui/blink/Blinker.h"
#include "ui/sound/Sound.h"

namespace quillaby {

namespace {

/// Stands in for the board while it spins round.
SceneObject& AddTurningBoard(SceneObject& scene) {
    SceneObject& turning = scene.Child("Flipping").Picture("board/frame/turning").InLayer(Layer::Effects).Hidden();
    turning.Add<Animator>(AnimationClip(0.15F).Rotate(turning, {{0, 0}, {0.15F, 180}}));
    return turning;
}

BoardManager& AddBoard(SceneObject& scene) {
    auto& board = scene.Child("Board").Add<BoardManager>();
    board.playEngine = [](SceneObject& opponent) { opponent.Add<Computer::Player>(); };
    board.puzzleWorthIndicatorTemplate = BuildRewardBadge;
    board.selectionMark = scene.Child("Selection").Picture("board/mark/selected").InLayer(Layer::Squares, 2).Hidden();
    board.flipping = AddTurningBoard(scene);
    board.pis = AddInstructionBanner(scene);
    board.successFeedback = AddSuccessBanner(scene);
    board.success = AddResultDialog(scene, Outcome::Success);
    board.failure = AddResultDialog(scene, Outcome::Failure);
    board.draw = AddResultDialog(scene, Outcome::Draw);
    return board;
}

NavigationPanel& AddBoardNavigation(SceneObject& scene, BoardManager& board) {
    AddBackButton(scene.Child("BackToPrevious"));
    SceneObject& city = AddRoundButton(scene, "City", "city", {}, BoardManager::BackToMain, "HOME").Object();
    PinToCorner(city, Corner::TopLeft, SceneChanger::IsHistory() ? 1 : 0);
    // Beside the back button it would touch the frame's corner on a narrow screen, so there it goes below it, with the
    // flip button between the two, and over the top of an open case, for which it makes way.
    if (SceneChanger::IsHistory()) {
        PinElsewhereWhenNarrow(city, {CORNER_MARGIN, -2.25F});
        GiveWayToOpenCase(city, false);
    }

    auto& panel = scene.Child("NavigationPanel").Add<NavigationPanel>();
    panel.ChessBoard = board.Object();
    auto& settings = AddRoundButton(panel.Object(), "Settings", "settings", {}, {}, "SETTINGS");
    settings.OnClick = [&panel, &settings] { panel.ShowSettingsPanel(settings.Object()); };
    PinToCorner(settings.Object(), Corner::BottomLeft);
    return panel;
}

/// The buttons that act on the board stay beside it, above and below the capture cases.
void AddBoardButtons(SceneObject& scene, BoardManager& board, GameMode mode) {
    SceneObject& buttons = scene.Child("Buttons").InLayer(Layer::Controls);
    const auto add = [&buttons](const char* name, const char* symbol, Vec2 position, Action action,
                                const char* key) -> SceneObject& {
        return AddRoundButton(buttons, name, symbol, position, std::move(action), key).Object().Scaled(0.9F);
    };
    SceneObject& flip = add(
        "Flip", "flip", {-5.03F, 3.35F}, [&board] { board.FlipBoard(); }, "FLIP_BOARD");
    // Clear of the top of an open case. On a narrow screen it makes room for the city button below it.
    PinToScreen(flip, {0.5F, 0.5F}, flip.localPosition);
    PinElsewhereWhenNarrow(flip, {-5.05F, 3.5F});
    if (mode == GameMode::WalkMe) return;

    const bool isSolving = mode == GameMode::Solve;
    add(
        "Reset", "reset", {-5.03F, -3.17F}, [&board] { board.ResetByContext(); }, isSolving ? "RESTART" : "NEW_GAME");
    if (!isSolving) return;

    add(
        "Previous", "previous", {-6.1F, -3.17F}, [&board] { board.ShowPreviousPuzzle(); }, "PREVIOUS_PUZZLE");
    // On a narrow screen it stands lower and further out, clear of the bottom of an open case and of the balance.
    constexpr Vec2 HINT_PLACE{5.4F, -3.5F};
    constexpr Vec2 NARROW_HINT_PLACE{5.7F, -3.62F};
    constexpr Vec2 ABOVE_HINT{0, 0.6F};
    SceneObject& hint = AddRoundButton(buttons, "HintButton", "hint", HINT_PLACE, {}, "HINT").Object().Scaled(1.3F);
    hint.Add<Blinker>();
    hint.Add<HintButtonScript>().boardManager = board;
    ResizeWhenNarrow(hint, 1, NARROW_HINT_PLACE);
    SceneObject& pointer = AddHintPointer(buttons, EventManager::SECOND_FAILURE, HINT_PLACE + ABOVE_HINT).Rotated(180);
    ResizeWhenNarrow(pointer, 1, NARROW_HINT_PLACE + ABOVE_HINT);
}

/// The walk-through names the script. On a narrow screen, where the frame leaves room for one button beside it, the
/// help button goes to the other bottom corner, below the display pieces.
void AddWalkThroughHelp(SceneObject& scene) {
    AddHelpRunner(scene, "", false);
    SceneObject& help = PinToCorner(AddHelpButton(scene, {}).Object(), Corner::BottomLeft, 1);
    PinElsewhereWhenNarrow(help, {Camera::NARROWEST_VIEW.x - CORNER_MARGIN, CORNER_MARGIN});
}

void BuildBoardScene(SceneObject& scene) {
    const GameMode mode = Game::Instance().GameMode;
    AddSceneSounds(scene, Sound::None,
                   mode == GameMode::Game ? BackgroundSound::ArenaPlay : BackgroundSound::ArenaPuzzle);
    AddCaptureCases(scene);
    AddBalanceStrip(scene);
    BoardManager& board = AddBoard(scene);
    NavigationPanel& navigation = AddBoardNavigation(scene, board);
    AddBoardButtons(scene, board, mode);
    // On a narrow screen the upgrade button, which outlasts the scene, stands over the top of the right case.
    if (auto* upgrades = World::Instance().Find<UpgradeButton>(Search::All)) {
        GiveWayToOpenCase(upgrades->Object(), true);
    }
    if (mode == GameMode::WalkMe) AddWalkThroughHelp(scene);
    if (PlatformUtils::IsDeveloper()) AddAuthoring(scene, board, navigation);
}

}  // namespace

void DescribeBoardScene(Resources& resources) {
    resources.AddScene("BoardScene", BuildBoardScene);
    DescribeBoardLayers(resources);
    DescribeBoardMarks(resources);
    DescribeCaptures(resources);
    DescribeAuthoring(resources);
}

}  // namespace quillaby
