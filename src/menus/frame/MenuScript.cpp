/*
 * Runs a pop-up menu from its opening through its page turns to its destruction. OpenMenu and
 * CloseMenu merely set animator switches; the handlers for the animation's events do the rest, so
 * isOpen_ follows the animation and not the request. Page turns go through ShowPage, while
 * previousPages_ keeps the way back. Objects hidden beneath the menu are remembered in
 * hiddenObjects_ and shown again when it closes or is destroyed.
 */
#include "menus/frame/MenuScript.h"

#include <utility>

#include "app/SceneChanger.h"
#include "runtime/scene/World.h"
#include "services/outreach/ConfigManager.h"
#include "ui/layout/HideableSceneObject.h"
#include "ui/sound/SoundManager.h"
#include "ui/tween/GeneralMovementScript.h"

namespace quillaby {

void MenuScript::SetFirstPage(int index) {
    PerRun<NextMenu>().firstPage = index;
}

void MenuScript::OnStart() {
    for (std::size_t index = 0; index < pages.size(); ++index) {
        if (pages[index]) pages[index]->SetActive(index == MAIN_PAGE_INDX);
    }
    if (autoOpen) OpenMenu();
    // A menu that outlives its scene keeps the marked objects of the next one out of its way too.
    World::Instance().SceneLoaded.Subscribe(*this, [this] {
        if (isOpen_) HideObjectsUnderneath();
    });
}

void MenuScript::CloseMenu() {
    SetAnimatorBool(SHOW_BACK_BUTTON, false);
    SetAnimatorBool(IS_OPEN, false);
}

void MenuScript::ShowPage(int index, bool addToHistory) {
    if (index == currentPage_) return;
    // Both lookups throw for a number outside the list, before any state has changed.
    SceneObject& leaving = *pages.at(currentPage_);
    SceneObject& coming = *pages.at(index);
    if (auto* page = coming.Find<IMenuPage>()) page->Init();
    ConfigManager::Instance().GetConfig(fmt::format("{}_{}_{}", Object().name, coming.name, index));

    if (addToHistory) previousPages_.push_back(currentPage_);
    const bool forward = index > currentPage_;
    currentPage_ = index;
    SoundManager::Play(Sound::MenuScroll);
    Slide(leaving, coming, forward);
    SetAnimatorBool(SHOW_BACK_BUTTON, index != MAIN_PAGE_INDX);
}

void MenuScript::Slide(SceneObject& leaving, SceneObject& coming, bool forward) {
    // Going forward, the old page leaves to y = 10 while the new one starts at y = -10; going
    // back, the signs swap.
    const Vec2 exit{0, forward ? SLIDE_DISTANCE : -SLIDE_DISTANCE};
    coming.SetPosition(-exit);
    coming.SetActive(true);
    GeneralMovementScript::Of(coming).MoveTo(Vec2{}, SLIDE_TIME, [&coming] {
        if (auto* page = coming.Find<IMenuPage>()) page->OnPageShown();
    });
    GeneralMovementScript::Of(leaving).MoveTo(exit, SLIDE_TIME, [&leaving] { leaving.SetActive(false); });
}

void MenuScript::ShowPreviousPage() {
    int previous = MAIN_PAGE_INDX;
    if (!previousPages_.empty()) {
        previous = previousPages_.back();
        previousPages_.pop_back();
    }
    // Not added to the history, or going back would only swap two pages. After 0, 1, 3 the history
    // is 0, 1; one step back shows 1 and leaves 0.
    ShowPage(previous, false);
}

void MenuScript::WithParentControl(Action onCorrect, Action onError) {
    if (parentControl) {
        // The gate gets its actions before its page is shown, so it has them by the time anyone
        // can answer.
        parentControl->SetActions(std::move(onCorrect), std::move(onError));
        ShowPage(PARENTAL_CONTROL_PAGE_INDEX);
    } else if (onError) {
        onError();
    }
}

void MenuScript::SetAnimatorBool(std::string_view key, bool value) {
    animator->SetBool(key, value);
    for (const auto& buttonAnimator : buttonAnimators) buttonAnimator->SetBool(key, value);
}

void MenuScript::Back() {
    SceneChanger::GoBack();
}

void MenuScript::OnStartFlyIn() {
    SoundManager::Play(Sound::MenuOpen);
}

void MenuScript::OnMenuOpened() {
    isOpen_ = true;
    HideObjectsUnderneath();
    MenuOpened.Raise();
    // Reading the wish also resets it, so it holds for one menu only. A number beyond this menu's
    // pages is dropped.
    const int firstPage = std::exchange(PerRun<NextMenu>().firstPage, MAIN_PAGE_INDX);
    if (firstPage != MAIN_PAGE_INDX && firstPage < static_cast<int>(pages.size())) ShowPage(firstPage);
}

void MenuScript::OnStartMenuClose() {
    // Cleared before the objects return, so that a scene loaded during the closing animation does
    // not get its objects hidden.
    isOpen_ = false;
    SoundManager::Play(Sound::MenuClose);
    ShowHiddenObjects();
}

void MenuScript::OnMenuClosed() {
    MenuClosed.Raise();
    Object().Destroy();
}

void MenuScript::HideObjectsUnderneath() {
    for (const auto* hideable : World::Instance().FindAll<HideableSceneObject>()) {
        if (!hideable->HideOnMenuOpen) continue;
        hiddenObjects_.emplace_back(hideable->Object());
        hideable->Object().SetActive(false);
    }
}

void MenuScript::ShowHiddenObjects() {
    // The list is emptied as it is taken, so the second call, from OnDestroy after a normal close,
    // has nothing left to show.
    for (const auto& object : std::exchange(hiddenObjects_, {})) {
        if (object) object->SetActive(true);
    }
}

}  // namespace quillaby
