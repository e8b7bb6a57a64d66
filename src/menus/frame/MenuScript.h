#pragma once

#include <string_view>
#include <vector>

#include "menus/frame/IMenuPage.h"
#include "runtime/animation/Animator.h"
#include "runtime/scene/SceneObject.h"

namespace quillaby {

/// The frame of every pop-up menu: it opens by its own animation, shows one page at a time, and is destroyed when it
/// has closed.
class MenuScript : public Component {
public:
    /// The pages of the account menu.
    static constexpr int MAIN_PAGE_INDX = 0;
    static constexpr int LOGIN_PAGE_INDX = 1;
    static constexpr int STATISTICS_PAGE_INDX = 2;
    static constexpr int REGISTRATION_PAGE_INDX = 3;
    static constexpr int PARENTAL_CONTROL_PAGE_INDEX = 5;
    static constexpr int PRIVACY_POLICIES_PAGE_INDX = 6;
    static constexpr int DEBUG_PAGE_INDX = 7;

    /// The switches of the menu's animators.
    static constexpr const char* IS_OPEN = "isOpen";
    static constexpr const char* SHOW_BACK_BUTTON = "ShowBackBtn";
    static constexpr const char* MOUSE_OVER_X = "MouseOverX";
    static constexpr const char* MOUSE_OVER_BACK_BUTTON = "MouseOverBackBtn";

    /// By number. A number that is never shown may have no page.
    std::vector<Ref<SceneObject>> pages;
    bool autoOpen = false;
    /// Opens and closes the menu.
    Ref<Animator> animator;
    /// These get the same switches, and move the buttons meanwhile.
    std::vector<Ref<Animator>> buttonAnimators;
    Ref<ParentalGate> parentControl;
    Ref<SceneObject> content;

    Event<> ContentShown;
    Event<> MenuOpened;
    /// Just before the menu is destroyed.
    Event<> MenuClosed;

    /// Has the next menu that finishes opening, in whichever scene, turn to a page.
    static void SetFirstPage(int index);

    void OpenMenu() { SetAnimatorBool(IS_OPEN, true); }
    void CloseMenu();
    void Toggle() { SetAnimatorBool(IS_OPEN, !animator->GetBool(IS_OPEN)); }

    /// From the end of opening to the beginning of closing.
    bool IsOpen() const { return isOpen_; }
    int CurrentPage() const { return currentPage_; }

    /// A higher page rises from below and a lower one comes down. The page that is shown already stays as it is.
    void ShowPage(int index, bool addToHistory = true);
    void ShowPreviousPage();
    void ShowLoginPage() { ShowPage(LOGIN_PAGE_INDX); }
    void ShowStatisticsPage() { ShowPage(STATISTICS_PAGE_INDX); }
    void ShowRegistrationPage() { ShowPage(REGISTRATION_PAGE_INDX); }
    void ShowPrivacyPolicyPage() { ShowPage(PRIVACY_POLICIES_PAGE_INDX); }
    void ShowDebugPage() { ShowPage(DEBUG_PAGE_INDX); }

    /// Puts an action behind the parental gate. A menu without a gate refuses it at once.
    void WithParentControl(Action onCorrect, Action onError = {});

    void MouseEnterX() { SetAnimatorBool(MOUSE_OVER_X, true); }
    void MouseExitX() { SetAnimatorBool(MOUSE_OVER_X, false); }
    void SetAnimatorBool(std::string_view key, bool value);

    /// One scene back.
    static void Back();

    // The events of the opening and the closing animation, in their order.
    static void OnStartFlyIn();
    void OnContentShown() { ContentShown.Raise(); }
    void OnMenuOpened();
    void OnStartMenuClose();
    void OnMenuClosed();

    void OnStart() override;
    /// A menu that goes with its scene must still give back what outlives the scene, such as the wallet.
    void OnDestroy() override { ShowHiddenObjects(); }

private:
    static constexpr float SLIDE_DISTANCE = 10;
    static constexpr float SLIDE_TIME = 0.5F;

    struct NextMenu {
        int firstPage = MAIN_PAGE_INDX;
    };

    static void Slide(SceneObject& leaving, SceneObject& coming, bool forward);
    void HideObjectsUnderneath();
    void ShowHiddenObjects();

    int currentPage_ = MAIN_PAGE_INDX;
    std::vector<int> previousPages_;
    std::vector<Ref<SceneObject>> hiddenObjects_;
    bool isOpen_ = false;
};

}  // namespace quillaby
