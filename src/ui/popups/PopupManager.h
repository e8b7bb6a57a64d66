#pragma once

#include <functional>
#include <string>

#include "runtime/scene/SceneObject.h"
#include "ui/popups/Message.h"

namespace quillaby {

class MessageScript;

/// The message, the prompt and the loading spinner that all scenes share.
class PopupManager : public Component {
public:
    static constexpr const char* TEMPLATE = "Prefab/UI/Messages/Popup";
    static constexpr const char* SPINNER_TEMPLATE = "Prefab/UI/Progress/Spinner/Spinner";
    static constexpr float DONT_AUTO_CLOSE = -1;

    Ref<MessageScript> message;
    Ref<MessageScript> prompt;

    static PopupManager& Instance();

    /// `onClose` runs once, when the user closes the message or it closes by itself.
    void ShowMessage(const std::string& titleKey, const std::string& textKey, Action onClose = {},
                     float autoHideAfter = DONT_AUTO_CLOSE);
    void ShowMessage(const Message& what, Action onClose = {}, float autoHideAfter = DONT_AUTO_CLOSE) {
        ShowMessage(what.Title, what.Text, std::move(onClose), autoHideAfter);
    }
    void ShowPrompt(const std::string& titleKey, const std::string& textKey,
                    std::function<void(const std::string&)> promptCallback);

    /// At once, and without the message's action.
    void CloseMessage();

    void ShowLoading() { loadingIndicator_->SetActive(true); }
    void HideLoading() { loadingIndicator_->SetActive(false); }

    void OnCreate() override;

private:
    Ref<SceneObject> loadingIndicator_;
};

}  // namespace quillaby
