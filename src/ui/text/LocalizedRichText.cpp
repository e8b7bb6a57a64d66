/*
 * Turns the current key into the label's text, choosing the direction from both the language and
 * the text itself.
 */
#include "ui/text/LocalizedRichText.h"

#include "app/Localized.h"
#include "runtime/render/SpriteRenderer.h"

namespace quillaby {

void LocalizedRichText::InitElement() {
    if (AutoSetColor) GetLabel().color = TEXT_COLOR;
}

void LocalizedRichText::UpdateText() {
    const Localized& dictionary = Localized::Instance();
    const std::string text = dictionary.getString(GetKey(), NO_REVERSE);
    const std::string shown = NonLocalizedPrefix + text + NonLocalizedSuffix;
    const bool arabic = dictionary.getCurrentLanguage() == LanguageId::Arabic;
    // A Latin text shown in a right-to-left language still runs left to right. The prefix and
    // suffix have no say in this.
    const bool rightToLeft = !arabic && dictionary.isRTL() && Localized::IsTextRTL(text);

    Label& label = GetLabel();
    label.text = arabic ? ShapeArabic(shown) : shown;
    label.direction = rightToLeft ? TextDirection::RightToLeft : TextDirection::LeftToRight;
    // This comes last because it measures the text that was just set.
    if (AutoSize) TryAutoSize();
}

void LocalizedRichText::TryAutoSize() {
    const SceneObject* parent = Object().Parent();
    const auto* sprite = parent ? parent->FindInParents<SpriteRenderer>() : nullptr;
    if (!sprite || GetLabel().style.wrap) return;
    const float available = sprite->Bounds().Width() * AUTOSIZE_PADDING;
    const float needed = GetLabel().Bounds().Width();
    // On a sprite 10 wide, 9 are available, so a label of 12 is scaled by 0.75.
    if (available > 0 && available < needed) Object().localScale *= available / needed;
}

}  // namespace quillaby
