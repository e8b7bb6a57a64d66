#pragma once

#include <string>

#include "ui/text/AbstractLocalized.h"

namespace quillaby {

/// The localized element of nearly every label. The label itself runs right to left where the text does.
class LocalizedRichText : public AbstractLocalized {
public:
    static constexpr Color TEXT_COLOR = Color::Hex(0x3E5D88);

    bool AutoSetColor = true;

    /// Has the dictionary reverse the text as well.
    bool NO_REVERSE = false;

    std::string NonLocalizedPrefix;
    std::string NonLocalizedSuffix;

    /// Scales the label down, for good, when it is wider than the sprite that it lies on.
    bool AutoSize = false;

    /// As it is displayed.
    const std::string& getActualText() const { return GetLabel().text; }
    void SetLineSpacing(float spacing) { GetLabel().style.lineSpacing = spacing; }

protected:
    void InitElement() override;
    void UpdateText() override;

private:
    static constexpr float AUTOSIZE_PADDING = 0.9F;

    void TryAutoSize();
};

}  // namespace quillaby
