#pragma once

#include <string_view>

namespace quillaby {

enum class FontWeight { Regular, Bold };

enum class TextDirection {
    LeftToRight,
    RightToLeft,
    AsGiven  ///< Already in display order: drawn from left to right whatever its letters.
};

/// What the host knows about letters. Every text is set in Grandstander, and in Rubik where that has no letter.
class Typography {
public:
    virtual ~Typography() = default;

    /// The width of one line of well-formed UTF-8, in ems.
    virtual float Measure(std::string_view line, FontWeight weight) = 0;

    /// The Unicode categories Nd and Lo.
    virtual bool IsDecimalDigit(char32_t codePoint) const = 0;
    virtual bool IsOtherLetter(char32_t codePoint) const = 0;
};

}  // namespace quillaby
