/*
 * Text is broken into lines and measured in ems, so a width needs only to be multiplied by the
 * size. CurrentLayout shrinks the lines to the box and keeps the result until the text or the
 * style changes; the bounds, the fitted size and the drawing all come from that one layout.
 */
#include "runtime/render/Label.h"

#include <algorithm>

#include "runtime/base/Text.h"
#include "runtime/host/Host.h"

namespace quillaby {
namespace {

constexpr std::string_view RIGHT_TO_LEFT_ISOLATE = "\xE2\x81\xA7";
constexpr std::string_view END_OF_ISOLATE = "\xE2\x81\xA9";

/// How far the baseline lies below the middle of a line, in ems.
constexpr float BASELINE_DROP = 0.33F;

bool IsIsolated(std::string_view text) {
    return text.starts_with(RIGHT_TO_LEFT_ISOLATE) && text.ends_with(END_OF_ISOLATE);
}

/// Well-formed text without the marks of an isolate, which would not survive being broken into lines.
std::string Printable(std::string_view text) {
    if (IsIsolated(text)) {
        text.remove_prefix(RIGHT_TO_LEFT_ISOLATE.size());
        text.remove_suffix(END_OF_ISOLATE.size());
    }
    std::u32string letters = Text::Decode(text);
    std::erase(letters, U'\0');
    return Text::Encode(letters);
}

/// The factor, at most 1, that makes a length fit a limit; a limit of 0 is none.
float FitFactor(float length, float limit) {
    return limit > 0 && length > limit ? limit / length : 1;
}

}  // namespace

Label::Label(std::string initialText, TextStyle textStyle, Color textColor)
    : text(std::move(initialText)), style(textStyle) {
    color = textColor;
}

void Label::AddTo(Frame& frame, const Affine& toPixels, float opacity) const {
    const Layout& layout = CurrentLayout();
    const float lineHeight = layout.size * style.lineSpacing;
    // For one centred line of size 0.5 and spacing 1.2 this is 0.3 - 0.3 - 0.165.
    float baseline = layout.bounds.max.y - lineHeight / 2 - BASELINE_DROP * layout.size;
    for (const Line& line : layout.lines) {
        const Affine fromEms = Affine::Of({LeftEdge(line.width * layout.size), baseline}, {layout.size, -layout.size});
        // Moves on before the skip, so that an empty line keeps its room.
        baseline -= lineHeight;
        if (line.text.empty()) continue;
        frame.emplace_back(TextDraw{line.text, style.weight, IsIsolated(text) ? TextDirection::RightToLeft : direction,
                                    toPixels * fromEms, color.Faded(opacity),
                                    style.outlineColor.Faded(opacity * color.a), style.outline});
    }
}

const Label::Layout& Label::CurrentLayout() const {
    constexpr float REWRAP_STEP = 0.94F;
    // The direction is no part of the check, since it does not affect the layout. An empty list
    // marks a layout not yet made.
    if (!layout_.lines.empty() && layout_.text == text && layout_.style == style) return layout_;

    float size = style.size;
    std::vector<Line> lines = BreakLines(size);
    // Smaller text may need fewer lines, so it is broken again at each size, as 0.4, 0.376 and so
    // on, until the height fits. Without a height limit the loop does not run.
    while (style.wrap && FitFactor(Extent(lines, size).y, style.box.y) < 1) {
        size *= REWRAP_STEP;
        lines = BreakLines(size);
    }
    const Vec2 natural = Extent(lines, size);
    // Catches what breaking cannot help, such as a single word wider than the box or text that
    // does not wrap.
    size *= std::min(FitFactor(natural.x, style.box.x), FitFactor(natural.y, style.box.y));

    const Vec2 extent = Extent(lines, size);
    const float slack = (style.box.y - extent.y) / 2;
    const float middle = style.verticalAlign == VerticalAlign::Top      ? slack
                         : style.verticalAlign == VerticalAlign::Bottom ? -slack
                                                                        : 0;
    const Rect bounds = Rect::Around({LeftEdge(extent.x) + extent.x / 2, middle}, extent);
    return layout_ = {text, style, std::move(lines), size, bounds};
}

std::vector<Label::Line> Label::BreakLines(float size) const {
    const auto measured = [this](std::string line) {
        const float width = Host::Current().typography.Measure(line, style.weight);
        return Line{std::move(line), width};
    };
    std::vector<Line> lines;
    for (const std::string& paragraph : Text::Split(Printable(text), '\n')) {
        const auto words = style.wrap && style.box.x > 0 ? Text::Split(paragraph, ' ') : std::vector{paragraph};
        // The first word goes in whatever its width, so no paragraph is left without a line.
        lines.push_back(measured(words.front()));
        for (auto word = words.begin() + 1; word != words.end(); ++word) {
            Line longer = measured(lines.back().text + ' ' + *word);
            if (longer.width * size <= style.box.x) {
                lines.back() = std::move(longer);
            } else {
                lines.push_back(measured(*word));
            }
        }
    }
    return lines;
}

Vec2 Label::Extent(const std::vector<Line>& lines, float size) const {
    float width = 0;
    for (const Line& line : lines) width = std::max(width, line.width);
    return Vec2{width, static_cast<float>(lines.size()) * style.lineSpacing} * size;
}

float Label::LeftEdge(float width) const {
    if (style.align == Align::Left) return -style.box.x / 2;
    // Right-aligned text 1 wide in a box 4 wide begins at 1; without a box it ends on the origin.
    return style.align == Align::Right ? style.box.x / 2 - width : -width / 2;
}

std::string ShapeArabic(std::string_view text) {
    const auto isLetter = [](char32_t point) { return point >= 0x0620 && point <= 0x064A; };
    const auto isVowelMark = [](char32_t point) { return (point >= 0x064B && point <= 0x065F) || point == 0x0670; };
    std::u32string letters = Text::Decode(text);
    // Text that is already isolated comes back as it is, so a second call changes nothing.
    if (IsIsolated(text) || std::none_of(letters.begin(), letters.end(), isLetter)) return std::string(text);
    std::erase_if(letters, isVowelMark);
    return fmt::format("{}{}{}", RIGHT_TO_LEFT_ISOLATE, Text::Encode(letters), END_OF_ISOLATE);
}

}  // namespace quillaby
