/*
 * Takes a listing from hover to tap: it swaps the small and large looks, lights the scarabs,
 * delays the tooltip and opens the puzzle grid. `Level` and `Title` are the names by which the
 * sub-level is looked up for the scarabs and the menu. `ShowLarge` and `ShowSmall` raise an event
 * before and after their change, so that other components can keep in step. `OnStart` has to run
 * before either, because it finds the scarab groups and keeps the sprite that shrinking restores.
 */
#include "menus/listings/ListingScript.h"

#include <cmath>
#include <stdexcept>

#include "core/utilities/MouseUtils.h"
#include "menus/frame/MenuScript.h"
#include "menus/grid/PuzzleEntriesContainerScript.h"
#include "menus/grid/PuzzleEntryBottomNavigationScript.h"
#include "menus/listings/ListingCaption.h"
#include "menus/listings/ListingIconScript.h"
#include "puzzles/levels/LevelFactory.h"
#include "runtime/render/SpriteRenderer.h"
#include "runtime/scene/World.h"
#include "ui/CursorManager.h"
#include "ui/sound/SoundManager.h"
#include "ui/text/LocalizedRichText.h"

namespace quillaby {

void ListingScript::OnStart() {
    original_ = Object().Get<SpriteRenderer>().sprite;
    smallScarabs_ = Object().GetChild("scarabsSmall");
    largeScarabs_ = Object().GetChild("scarabsLarge");
    ShowScarabs(*smallScarabs_, *largeScarabs_);
    HideAllText(Object());
    SetTooltip();
}

void ListingScript::OnEnter() {
    isMouseOver_ = true;
    ShowLarge();
    ShowTootltip();
}

void ListingScript::OnPress() {
    mouseDown_ = Input::Instance().PointerPixel().x;
    SoundManager::PlayOnMouseDown();
}

void ListingScript::OnRelease() {
    // When something else lies on top, the release is ignored altogether, shrinking included.
    if (!MouseUtils::IsTopMostCollider(Object())) return;
    Shrink();
    if (!isMoved(Input::Instance().PointerPixel().x)) ShowMenu(GetLevel(), Title);
}

// Only sideways movement counts, and exactly 20 pixels is still a tap: after a press at 300, a
// release at 320 opens the menu and one at 321 does not.
bool ListingScript::isMoved(float x) const {
    return std::abs(mouseDown_ - x) > THRESHOLD;
}

void ListingScript::ShowLarge() {
    BeforeEnlarge.Raise();
    CursorManager::Instance().SetSelect();
    Object().Picture(hoverSprite);
    ShowScarabs(*largeScarabs_, *smallScarabs_);
    Object().GetChild("Icon").Get<ListingIconScript>().ShowLarge();
    AfterEnlarge.Raise();
}

void ListingScript::ShowSmall() {
    BeforeShrink.Raise();
    CursorManager::Instance().SetDefault();
    Object().Picture(original_);
    ShowScarabs(*smallScarabs_, *largeScarabs_);
    Object().GetChild("Icon").Get<ListingIconScript>().ShowNormal();
    AfterShrink.Raise();
}

void ListingScript::Shrink() {
    // A tooltip still waiting out its delay checks this flag, and stays closed unless the pointer
    // has come back by then.
    isMouseOver_ = false;
    ShowSmall();
    HideTooltip();
}

void ListingScript::ShowScarabs(SceneObject& shown, SceneObject& hidden) const {
    hidden.SetActive(false);
    shown.SetActive(true);
    LightScarabs(shown);
}

// A rate of 30 lights only "ls", 50 adds "ms" and 100 adds "rs". An unknown sub-level counts as 0
// and lights none, whereas an unknown level throws in `GetLevel`.
void ListingScript::LightScarabs(SceneObject& group) const {
    const SubLevel* subLevel = GetLevel().GetSubLevel(Title);
    const double rate = subLevel ? subLevel->GetSuccessRate() : 0;
    group.GetChild("ls").SetActive(rate > 0);
    group.GetChild("ms").SetActive(rate >= 50);
    group.GetChild("rs").SetActive(rate >= 100);
}

void ListingScript::SetTooltip() {
    if (tooltip) tooltip->Init({.LevelName = Level, .SublevelName = Title, .Number = Number, .TitleKey = CaptionKey});
}

Routine ListingScript::ExpandTooltipDelayed() {
    co_await Seconds{tooltipDelay};
    if (isMouseOver_ && tooltip) tooltip->SetState(true);
}

void ListingScript::HideTooltip() {
    if (tooltip) tooltip->SetState(false);
}

void ListingScript::ShowMenu(quillaby::Level& level, const std::string& subLevelName) {
    // Checked before the first `Instantiate`, so that a wrong name throws while there is nothing
    // to clean up.
    if (!level.GetSubLevel(subLevelName)) throw std::invalid_argument("There is no lesson named " + subLevelName);
    World& world = World::Instance();
    auto& menu = world.Instantiate(MENU_TEMPLATE).Get<MenuScript>();
    SceneObject* contents = menu.content.Get();

    SceneObject& grid = world.Instantiate(PuzzleEntriesContainerScript::TEMPLATE_PATH, contents);
    // The panel has to exist before the grid is filled, because the grid binds the panel's buttons
    // to itself.
    SceneObject& panel = world.Instantiate(PuzzleEntryBottomNavigationScript::TEMPLATE, contents);
    grid.Get<PuzzleEntriesContainerScript>().ShowMenu(level, subLevelName, CaptionKey, WalkMeTemplate,
                                                      templatesToLoadInBoardScene,
                                                      panel.Get<PuzzleEntryBottomNavigationScript>());
    // Set last, when the menu has its contents.
    menu.autoOpen = true;
}

void ListingScript::SetText() {
    if (CaptionKey.empty()) return;
    for (auto* text : Object().FindAllInChildren<AbstractLocalized>(Search::All)) {
        const auto& keys = text->Keys;
        // Text with no keys, or with a single key that contains `NO_KEY`, takes the caption. A
        // text with two keys is left alone, even if one of them is `NO_KEY`.
        if (keys.empty() || (keys.size() == 1 && keys.front().find(ListingCaption::NO_KEY) != std::string::npos)) {
            text->SetCurrntText(CaptionKey);
        }
    }
}

void ListingScript::HideAllText(SceneObject& object) {
    for (auto* text : object.FindAllInChildren<LocalizedRichText>()) text->Object().SetActive(false);
}

Level& ListingScript::GetLevel() const {
    quillaby::Level* level = LevelFactory::GetLevel(Level);
    if (!level) throw std::invalid_argument("There is no level named " + Level);
    return *level;
}

}  // namespace quillaby
