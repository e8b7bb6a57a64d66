/*
 * Builds two columns of controls for making puzzles, and the button that leads to the builder's.
 * The builder's panel is registered as a template for the right of the screen; the draft panel is
 * added to the scene at once, hidden, at the left. Both take their frame and row positions from
 * the same helpers, so a new row means raising ROWS and renumbering the rows below it.
 */
#include "scenes/board/Authoring.h"

#include <string>
#include <utility>

#include "board/BoardManager.h"
#include "board/authoring/PuzzleBuilder.h"
#include "menus/navigation/NavigationPanel.h"
#include "runtime/base/Event.h"
#include "runtime/render/SpriteRenderer.h"
#include "runtime/scene/Resources.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Forms.h"
#include "scenes/kit/Palette.h"
#include "scenes/kit/Stagecraft.h"
#include "scenes/kit/Texts.h"

namespace quillaby {

namespace {

constexpr float PANEL_WIDTH = 2.66F;
constexpr float PANEL_ROW = 0.82F;
/// At 4:3 the screen leaves only 2.37 beside the board's frame.
constexpr float PANEL_SCALE = 0.86F;

/// A column of so many rows at one side of the screen, which leaves the squares free even at 4:3.
SceneObject& DressPanel(SceneObject& panel, float side, int rows) {
    panel.InLayer(Layer::Controls, 5).Tappable().Scaled(PANEL_SCALE);
    // Six rows give a height of 0.82 * 6 + 0.1 = 5.02, before scaling.
    panel.Add<BoxRenderer>(Vec2{PANEL_WIDTH, PANEL_ROW * static_cast<float>(rows) + 0.1F}, Palette::PAPYRUS);
    // Moves the centre inward by half the scaled width: at side 1 by (0.5 - 1) * 2.66 * 0.86 =
    // -1.14, at side 0 by +1.14, so that the outer edge meets the edge of the screen.
    return PinToScreen(panel, {side, 0.5F}, {(0.5F - side) * PANEL_WIDTH * PANEL_SCALE, 0});
}

Vec2 PanelRow(int row, int rows) {
    // Rows are counted from the top and centred on the panel: of 6, row 0 is at 0.82 * 2.5 = 2.05
    // and row 5 at -2.05.
    return {0, PANEL_ROW * (static_cast<float>(rows - 1) / 2 - static_cast<float>(row))};
}

void AddPanelButton(SceneObject& panel, const std::string& key, Vec2 position, Action action) {
    AddWideButton(panel, key, "green_medium", position, std::move(action)).Object().Scaled(0.66F);
}

CheckboxScript& AddPanelCheckbox(SceneObject& panel, std::string name, std::string key, Vec2 position) {
    // The label's box is 0.7 high, under the 0.82 of a row, so the boxes of neighbouring rows do
    // not overlap.
    AddText(panel, std::move(key), position + Vec2{0.38F, 0}, {.size = 0.24F, .box = {1.7F, 0.7F}, .wrap = true});
    return AddCheckbox(panel, std::move(name), position + Vec2{-0.9F, 0});
}

void BuildBuilderPanel(SceneObject& root) {
    constexpr int ROWS = 6;
    auto& builder = DressPanel(root, 1, ROWS).Add<PuzzleBuilder>();
    AddField(root, "FEN", PanelRow(0, ROWS), "FEN", FieldKind::Short);
    // The handlers hold the builder by reference; it sits on the same panel as their buttons.
    AddPanelButton(root, "NEW_PUZZLE", PanelRow(1, ROWS), [&builder] { builder.BuildNewPuzzle(); });
    AddPanelButton(root, "SKIP_MOVE", PanelRow(2, ROWS), [&builder] { builder.SkipMove(); });
    builder.autoSkip = AddPanelCheckbox(root, "AutoSkip", "AUTO_SKIP", PanelRow(3, ROWS));
    AddPanelButton(root, "SHOW_PUZZLE_TEXT", PanelRow(4, ROWS), [&builder] { builder.ShowPuzzleText(); });
    AddField(root, "Result", PanelRow(5, ROWS), {}, FieldKind::Short);
}

void AddDraftPanel(SceneObject& scene, BoardManager& board) {
    constexpr int ROWS = 4;
    SceneObject& panel = DressPanel(scene.Child("Draft").Hidden(), 0, ROWS);
    panel.tag = "PuzzleBuild";
    AddField(panel, "fen", PanelRow(0, ROWS), "FEN", FieldKind::Short);
    // The board is held by reference, so it has to outlive this button.
    AddPanelButton(panel, "NEXT_PUZZLE", PanelRow(1, ROWS), [&board] { board.BuildNewPuzzle(); });
    AddField(panel, "puzzleResult", PanelRow(2, ROWS), {}, FieldKind::Short);
    board.lookAtKing = AddPanelCheckbox(panel, "LookAtKing", "LOOK_AT_KING", PanelRow(3, ROWS));
}

void AddAuthoringButton(NavigationPanel& navigation) {
    auto& button = AddRoundButton(navigation.Object(), "Build", "build", {-6.1F, 3.2F}, {}, "NEW_PUZZLE");
    button.OnClick = [&navigation, &button] { navigation.ShowBuildPanel(button.Object()); };
    button.Object().Scaled(0.9F).InLayer(Layer::Controls);
}

}  // namespace

void AddAuthoring(SceneObject& scene, BoardManager& board, NavigationPanel& navigation) {
    AddAuthoringButton(navigation);
    AddDraftPanel(scene, board);
}

void DescribeAuthoring(Resources& resources) {
    resources.AddTemplate(PuzzleBuilder::TEMPLATE, BuildBuilderPanel);
}

}  // namespace quillaby
