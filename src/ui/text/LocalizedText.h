#pragma once

#include <optional>

#include "ui/text/AbstractLocalized.h"

namespace quillaby {

/// Remembers a label's alignment, and turns left into right for a right-to-left language.
struct TextAligner {
    Align originalAlignment;

    Align getAlignment(bool isRTL) const {
        return isRTL && originalAlignment == Align::Left ? Align::Right : originalAlignment;
    }
};

/// The plain localized element: the dictionary puts its text into display order. That cannot join Arabic letters, so
/// words belong on a `LocalizedRichText`.
class LocalizedText : public AbstractLocalized {
protected:
    void InitElement() override;
    void UpdateText() override;

private:
    std::optional<TextAligner> aligner_;
};

}  // namespace quillaby
