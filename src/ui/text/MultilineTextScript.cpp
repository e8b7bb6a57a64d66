/*
 * Breaks localized text into separate line objects and spreads them down a background box.
 * `SetTexts` translates the keys and joins them with newlines; `SetLocalizedText` then replaces
 * the former lines, wrapping each paragraph on its own. Lines are placed only after all of them
 * exist, because the gap depends on their number.
 */
#include "ui/text/MultilineTextScript.h"

#include "app/Localized.h"
#include "runtime/base/Text.h"
#include "ui/text/LocalizedRichText.h"

namespace quillaby {
namespace {

/// The rectangle of an object's look in its parent's space, which a menu's opening animation does not disturb.
Rect BoundsInParent(const SceneObject& object) {
    return object.LocalTransform()(object.Get<Renderer>().LocalBounds());
}

}  // namespace

void MultilineTextScript::SetTexts(const std::vector<std::string>& keys) {
    std::vector<std::string> texts(keys.size());
    // The texts are fetched without reversal, as the wrapping takes words from the front.
    std::transform(keys.begin(), keys.end(), texts.begin(),
                   [](const std::string& key) { return Localized::Instance().getString(key, false); });
    SetLocalizedText(Text::Join(texts, "\n"));
}

void MultilineTextScript::SetLocalizedText(std::string text) {
    for (const auto& line : std::exchange(previousLines_, {})) {
        if (line) line->Destroy();
    }
    text_ = std::move(text);
    for (const std::string& paragraph : Text::Split(text_, '\n')) {
        const std::vector<std::string> words = Text::Split(paragraph, ' ');
        // `SetLine` takes at least one word each time, so this loop ends even when a word is wider
        // than the box.
        for (std::span<const std::string> rest(words.data(), words.size()); !rest.empty();) {
            SceneObject& line = CreateLine();
            rest = SetLine(line, rest);
            if (lineModifier) lineModifier(line);
            previousLines_.emplace_back(line);
        }
    }
    RearrangeLines();
}

void MultilineTextScript::PlaceText() {
    if (!lines.empty()) SetTexts(lines);
}

std::string MultilineTextScript::GetText(std::string key) {
    SceneObject& line = CreateLine();
    auto& element = line.Get<LocalizedRichText>();
    element.SetCurrntText(std::move(key));
    line.Destroy();
    return element.getActualText();
}

Rect MultilineTextScript::Box() const {
    return BoundsInParent(*back);
}

SceneObject& MultilineTextScript::CreateLine() {
    return Object().Child("Line", [this](SceneObject& line) {
        lineTemplate(line);
        // A clear colour means no override, and the line keeps the look its template gave it.
        if (Color == quillaby::Color::Clear()) return;
        line.Get<LocalizedRichText>().AutoSetColor = false;
        line.Get<Label>().color = Color;
    });
}

// Fills the line greedily and returns the words left over. Each attempt is put on the real label
// and measured there. If "one two" fits and "one two three" does not, the line keeps "one two" and
// the rest starts at "three".
std::span<const std::string> MultilineTextScript::SetLine(SceneObject& line, std::span<const std::string> words) const {
    auto& element = line.Get<LocalizedRichText>();
    std::string taken = words.front();
    for (words = words.subspan(1); !words.empty(); words = words.subspan(1)) {
        element.SetCurrntText(taken + ' ' + words.front());
        if (BoundsInParent(line).Width() >= GetMatWidth()) break;
        taken = element.GetKey();
    }
    // After a break the label still holds the attempt that was too wide, so the accepted words are
    // set again.
    element.SetCurrntText(taken);
    return words;
}

void MultilineTextScript::RearrangeLines() {
    const float height = BoundsInParent(*previousLines_.front()).Height();
    const auto count = static_cast<float>(previousLines_.size());
    // Three lines of height 2 in a box of 10 give (10 - 6) / 4 = 1, so each line lies 3 below the
    // last. When the lines need more than the box has, the gap stays 0 and they run past its
    // bottom instead of overlapping.
    const float gap = std::max((Box().Height() - height * count) / (count + 1), 0.0F);
    float y = Box().max.y - height / 2;
    for (const auto& line : previousLines_) {
        line->At({0, y});
        y -= height + gap;
    }
}

}  // namespace quillaby
