#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/render/Renderer.h"

namespace quillaby {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// How a label sets its text. Lengths are in the object's own units.
struct TextStyle {
    float size = 0.4F;  ///< The height of an em.
    FontWeight weight = FontWeight::Bold;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;

    /// The room around the object's origin in which the text is aligned, and to which it shrinks when it is too long.
    /// A side of 0 sets no limit and aligns on the origin.
    Vec2 box;
    bool wrap = false;
    float lineSpacing = 1.2F;  ///< In ems.

    float outline = 0;  ///< In ems.
    Color outlineColor = Color::Black();

    bool operator==(const TextStyle&) const = default;
};

/// Shows a text in `color`. There is no markup, so whatever a user has typed is shown as it is.
class Label : public Renderer {
public:
    std::string text;
    TextStyle style;
    TextDirection direction = TextDirection::LeftToRight;

    explicit Label(std::string initialText = {}, TextStyle textStyle = {}, Color textColor = Color::Black());

    /// The rectangle of the lines as they are shown.
    Rect LocalBounds() const override { return CurrentLayout().bounds; }

    /// The size at which they are shown: `style.size`, or less when they had to shrink.
    float FittedSize() const { return CurrentLayout().size; }

    void AddTo(Frame& frame, const Affine& toPixels, float opacity) const override;

private:
    struct Line {
        std::string text;
        float width = 0;  ///< In ems.
    };

    struct Layout {
        std::string text;
        TextStyle style;
        std::vector<Line> lines;
        float size = 0;
        Rect bounds;
    };

    const Layout& CurrentLayout() const;
    std::vector<Line> BreakLines(float size) const;
    Vec2 Extent(const std::vector<Line>& lines, float size) const;
    float LeftEdge(float width) const;

    mutable Layout layout_;
};

/// Makes a text with Arabic letters read correctly in a left-to-right label, and drops its vowel marks. The hosts join
/// the letters themselves. Any other text comes back unchanged.
std::string ShapeArabic(std::string_view text);

}  // namespace quillaby
