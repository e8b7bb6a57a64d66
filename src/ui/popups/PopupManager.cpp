/*
 * Offers every scene one message panel and one prompt panel, and adapts the callers' plain actions
 * to the callback type that both panels share.
 */
#include "ui/popups/PopupManager.h"

#include "runtime/scene/World.h"
#include "ui/popups/MessageScript.h"

namespace quillaby {

PopupManager& PopupManager::Instance() {
    return PersistentTemplate<PopupManager>(TEMPLATE);
}

void PopupManager::OnCreate() {
    CloseMessage();
    prompt->Object().SetActive(false);
    loadingIndicator_ = World::Instance().Instantiate(SPINNER_TEMPLATE, &Object()).Hidden();
}

void PopupManager::ShowMessage(const std::string& titleKey, const std::string& textKey, Action onClose,
                               float autoHideAfter) {
    // The default action is empty, so it is tested before the call; the user input is ignored.
    const auto closed = [onClose = std::move(onClose)](const auto&) {
        if (onClose) onClose();
    };
    message->Show(titleKey, {textKey}, closed, autoHideAfter);
}

void PopupManager::ShowPrompt(const std::string& titleKey, const std::string& textKey,
                              std::function<void(const std::string&)> promptCallback) {
    prompt->Show(titleKey, {textKey}, [answered = std::move(promptCallback)](const auto& input) {
        // A panel that gives no input answers with an empty string.
        if (answered) answered(input.value_or(""));
    });
}

// This bypasses `OnClose`, so there is no slide; the next `Show` resets the flag and the timer.
void PopupManager::CloseMessage() {
    message->Object().SetActive(false);
}

}  // namespace quillaby
