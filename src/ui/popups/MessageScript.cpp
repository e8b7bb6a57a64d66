/*
 * Drives one panel through sliding in, standing and sliding out. `isShown_` is true only while it
 * stands, and it decides whether a close request counts.
 */
#include "ui/popups/MessageScript.h"

namespace quillaby {

void MessageScript::Show(const std::string& title, const std::vector<std::string>& textKeys, Callback callback,
                         float autoCloseAfter) {
    Object().SetActive(true);
    autoClosing_.Stop();
    isShown_ = false;
    callback_ = std::move(callback);
    Title->SetCurrntText(title);
    contents->SetTexts(textKeys);

    SceneObject& panel = popup->Object();
    panel.SetPosition({panel.Position().x, POPUP_HIDDEN});
    SlideTo(POPUP_HIDDEN + POPUP_OFFSET, [this, autoCloseAfter] {
        isShown_ = true;
        // Zero closes right after the arrival; only a negative time leaves the panel standing.
        if (autoCloseAfter >= 0) autoClosing_ = After(autoCloseAfter, [this] { OnClose(); });
    });
}

void MessageScript::OnClose() {
    if (!std::exchange(isShown_, false)) return;
    autoClosing_.Stop();
    SlideTo(POPUP_HIDDEN, [this] { Object().SetActive(false); });
    // The callback is taken out of its field before it runs, so it may call `Show` and store a new
    // one.
    if (const Callback callback = std::exchange(callback_, {})) callback(GetUserInput());
}

void MessageScript::SlideTo(float y, Action arrived) {
    popup->MoveTo(Vec2{popup->Object().Position().x, y}, ANIMATION_TIME, std::move(arrived));
}

}  // namespace quillaby
