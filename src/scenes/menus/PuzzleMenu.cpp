/*
 * Registers the templates of a lesson's puzzle menu: the frame, the grid, its title, the tiles,
 * the page buttons and the loader. Each builder dresses a bare root and stores its parts in the
 * fields of the script it adds, so that the script can work them later. The grid's lesson picture
 * is the exception, as it is made only when the container reports that it is filled.
 */
#include "scenes/menus/PuzzleMenu.h"

#include <algorithm>

#include "menus/grid/PuzzleEntriesContainerScript.h"
#include "menus/grid/PuzzleEntryBottomNavigationScript.h"
#include "menus/grid/PuzzleEntryScript.h"
#include "menus/listings/ListingScript.h"
#include "menus/listings/PuzzleMenuLoaderScript.h"
#include "runtime/scene/Resources.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Texts.h"
#include "scenes/levels/Lessons.h"
#include "scenes/menus/MenuFrame.h"
#include "ui/blink/Blinker.h"
#include "ui/layout/DynamicTransparancy.h"

namespace quillaby {
namespace {

void BuildPuzzleMenu(SceneObject& root) {
    MenuScript& menu = BuildMenuFrame(root);
    // The content itself is the single page, so this menu does without AddMenuPage.
    menu.pages = {menu.content};
    menu.content->Child("Garden").Picture("ui/menu/garden");
}

/// Tells a child who cannot read the title which lesson this is, in whatever room the tiles leave.
void AddLessonPicture(SceneObject& grid, const std::string& subLevelName, float lastRowY) {
    constexpr float FLOOR = -3.8F;
    constexpr float SMALLEST = 1.2F;
    constexpr float LARGEST = 4;
    // The picture fills the space from 0.9 below the last row down to the floor. With that row at
    // y = 1, the ceiling is 0.1 and the height 3.9, centred at -1.85. At y = 2 the space is 4.9,
    // so the height is capped at 4. Below y = -1.7 less than 1.2 is left, and no picture is added.
    const float ceiling = lastRowY - 0.9F;
    const float height = std::min(ceiling - FLOOR, LARGEST);
    if (height < SMALLEST) return;
    const Sprite picture = LessonPicture(subLevelName);
    grid.Child("Picture").Picture(picture).At({0, (ceiling + FLOOR) / 2}).Scaled(height / picture.Size().y);
}

void BuildGrid(SceneObject& root) {
    root.Add<Blinker>().rythm = {{0.7F, 0.35F}};
    root.Add<DynamicTransparancy>();
    // The picture has to wait for this event, which brings the lesson's name and the height of the
    // last row.
    root.Add<PuzzleEntriesContainerScript>().Filled.Subscribe(
        root,
        [&root](const std::string& subLevelName, float lastRowY) { AddLessonPicture(root, subLevelName, lastRowY); });
}

PuzzleEntrySelect& AddSelectionFrame(SceneObject& tile) {
    SceneObject& frame = tile.Child("Select").Hidden();
    // The tile lies at -0.02, so the frame ends up at -0.01: behind the tile, yet still before
    // what the tile lies on.
    frame.localDepth = 0.01F;
    auto& select = frame.Add<PuzzleEntrySelect>();
    select.withProgress = frame.Child("WithProgress").Picture("ui/tile/frame_with_case").Hidden();
    // Left visible inside the hidden frame, so that showing the frame shows this variant unless
    // the two are switched.
    select.withoutProgress = frame.Child("WithoutProgress").Picture("ui/tile/frame");
    return select;
}

BeetleCaseScript& AddBeetleCase(SceneObject& tile) {
    const Sprite picture = "ui/tile/case";
    SceneObject& badge = tile.Child("BeetleCase").Picture(picture).Hidden();
    // The return type is spelled out because a lambda would otherwise return a copy instead of the
    // reference.
    const auto addBeetle = [&](const char* socket) -> SceneObject& {
        return badge.Child(socket).At(picture.Anchor(socket)).Picture("ui/tile/beetle");
    };
    auto& beetles = badge.Add<BeetleCaseScript>();
    beetles.left = addBeetle("left");
    beetles.middle = addBeetle("middle");
    beetles.right = addBeetle("right");
    return beetles;
}

void BuildTile(SceneObject& root) {
    // Added and filled first, since its bronze picture gives the tile its first look and the
    // number its place.
    auto& complexity = root.Add<Complexity>();
    complexity.bronze = "ui/tile/bronze";
    complexity.silver = "ui/tile/silver";
    complexity.gold = "ui/tile/gold";
    root.Picture(complexity.bronze).localDepth = -0.02F;  // room for the frame between the tile and what it lies on
    AddLabel(root, "Number", complexity.bronze.Anchor("label"), {.size = 0.56F, .box = {0.82F, 0}}, Palette::INK);

    auto& tile = root.Add<PuzzleEntryScript>();
    tile.complexity = complexity;
    tile.walkmeNormal = "ui/tile/walkme";
    tile.blinker = AddSelectionFrame(root);
    tile.beetleCase = AddBeetleCase(root);
}

// `side` selects the pictures and the anchor on the menu's frame, while `action` is both the
// child's name and what the script is told to do. The text starts out empty.
SceneObject& AddPageButton(SceneObject& panel, const std::string& side, const char* action) {
    const Sprite face = "ui/wide/" + side;
    SceneObject& object = panel.Child(action).At(Sprite("ui/menu/frame").Anchor(side));
    auto& button = object.Add<NavigationButtonScript>();
    button.action = action;
    DressShadowButton(button, face, "ui/wide/" + side + "_shadow");
    AddText(object, "", face.Anchor("label"), {.size = 0.38F, .box = {1.8F, 0.6F}}, Palette::WHITE);
    return object;
}

// Shares the menu's layer, at order 3.
void BuildBottomPanel(SceneObject& root) {
    auto& panel = root.InLayer(Layer::Menu, 3).Add<PuzzleEntryBottomNavigationScript>();
    panel.previous = AddPageButton(root, "previous", PuzzleEntryBottomNavigationScript::PREVIOUS);
    panel.next = AddPageButton(root, "next", PuzzleEntryBottomNavigationScript::NEXT);
}

}  // namespace

void DescribePuzzleMenu(Resources& resources) {
    resources.AddTemplate(ListingScript::MENU_TEMPLATE, BuildPuzzleMenu);
    resources.AddTemplate(PuzzleEntriesContainerScript::TEMPLATE_PATH, BuildGrid);
    // Wrapped in a lambda because a builder takes only the root, while the plate also wants a key,
    // which is empty at first.
    resources.AddTemplate(PuzzleEntriesContainerScript::TITLE_TEMPLATE,
                          [](SceneObject& root) { BuildTitlePlate(root, ""); });
    resources.AddTemplate(PuzzleEntryScript::TEMPLATE, BuildTile);
    resources.AddTemplate(PuzzleEntryBottomNavigationScript::TEMPLATE, BuildBottomPanel);
    resources.AddTemplate(PuzzleMenuLoaderScript::TEMPLATE,
                          [](SceneObject& root) { root.Add<PuzzleMenuLoaderScript>(); });
}

}  // namespace quillaby
