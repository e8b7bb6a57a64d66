#pragma once

#include <string>

#include "ui/text/LocalizedRichText.h"

namespace quillaby {

/// The tag that rises from behind an open scroll.
class TitleScript : public Component {
public:
    /// The tile behind which it starts.
    Ref<SceneObject> middle;
    Ref<LocalizedRichText> localizedText;
    /// A key.
    std::string Title;

    void Show(const std::string& text);
    void Show() { Show(Title); }
    void Hide() { Object().SetActive(false); }

private:
    static constexpr float X_OFFSET = 0.02F;
    static constexpr float RISE_TIME = 0.2F;
    static constexpr float FIRST_TEXT_DELAY = 0.05F;

    bool isFirstTime_ = true;
};

}  // namespace quillaby
