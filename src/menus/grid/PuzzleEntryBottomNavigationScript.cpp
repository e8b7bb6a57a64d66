/*
 * Ties the two buttons to a sub-level's neighbours: `SetNavigation` stores an action for each and
 * shows or hides it, and a tapped button looks up its panel to perform the matching action.
 */
#include "menus/grid/PuzzleEntryBottomNavigationScript.h"

#include "puzzles/levels/SubLevel.h"
#include "ui/text/AbstractLocalized.h"

namespace quillaby {

void PuzzleEntryBottomNavigationScript::SetNavigation(const SubLevel& currentSublevel, Action nextAction,
                                                      Action previousAction) {
    // Both actions are replaced even where a button gets hidden, so neither keeps pointing at the
    // sub-level shown before.
    nextAction_ = std::move(nextAction);
    previousAction_ = std::move(previousAction);
    currentSublevel.Next ? showButton(*next, NEXT) : hideButton(*next);
    currentSublevel.Previous ? showButton(*previous, PREVIOUS) : hideButton(*previous);
}

void PuzzleEntryBottomNavigationScript::showButton(SceneObject& button, std::string captionKey) {
    button.Scaled(1).SetActive(true);
    if (auto* caption = button.FindInChildren<AbstractLocalized>()) caption->SetCurrntText(std::move(captionKey), true);
}

// A button outside a panel, or with any other word as its action, does nothing.
void NavigationButtonScript::PerformAction() {
    const auto* panel = Object().FindInParents<PuzzleEntryBottomNavigationScript>();
    if (!panel) return;
    if (action == PuzzleEntryBottomNavigationScript::NEXT) panel->ShowNext();
    if (action == PuzzleEntryBottomNavigationScript::PREVIOUS) panel->ShowPrevious();
}

}  // namespace quillaby
