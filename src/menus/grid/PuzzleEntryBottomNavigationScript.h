#pragma once

#include <string>

#include "runtime/scene/SceneObject.h"
#include "ui/widgets/ButtonWithShadow.h"

namespace quillaby {

class SubLevel;

/// The two buttons under a puzzle grid, which turn to the neighbouring sub-levels.
class PuzzleEntryBottomNavigationScript : public Component {
public:
    static constexpr const char* TEMPLATE = "Prefab/SubScene/PuzzleEntry/BottomNavigationPanel";
    static constexpr const char* NEXT = "NEXT";
    static constexpr const char* PREVIOUS = "PREVIOUS";

    Ref<SceneObject> next;
    Ref<SceneObject> previous;

    /// Shows a button only where the sub-level has a neighbour.
    void SetNavigation(const SubLevel& currentSublevel, Action nextAction, Action previousAction);

    void ShowNext() const { nextAction_.Perform(); }
    void ShowPrevious() const { previousAction_.Perform(); }

private:
    static void showButton(SceneObject& button, std::string captionKey);
    static void hideButton(SceneObject& button) { button.SetActive(false); }

    OnClickEvent nextAction_;
    OnClickEvent previousAction_;
};

/// One of those two buttons.
class NavigationButtonScript : public ButtonWithShadow {
public:
    /// "NEXT" or "PREVIOUS".
    std::string action;

    void PerformAction() override;
};

}  // namespace quillaby
