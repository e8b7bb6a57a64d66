/*
 * Shows the dictionary's text as it comes and aligns it for the language.
 */
#include "ui/text/LocalizedText.h"

#include "app/Localized.h"

namespace quillaby {

void LocalizedText::InitElement() {
    GetLabel().direction = TextDirection::AsGiven;
    // Captured before any update, so Left returns after a right-to-left language.
    aligner_ = TextAligner{GetLabel().style.align};
}

void LocalizedText::UpdateText() {
    if (!aligner_) return;
    GetLabel().text = Localized::Instance().getString(GetKey());
    GetLabel().style.align = aligner_->getAlignment(Localized::Instance().isRTL());
}

}  // namespace quillaby
