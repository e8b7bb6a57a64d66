#pragma once

#include <string>
#include <string_view>

#include "runtime/base/Color.h"

namespace quillaby {

/// An arrow between two named squares, drawn when its puzzle is shown.
struct ArrowDef {
    static constexpr quillaby::Color GREEN{0, 1, 0, 1};
    static constexpr quillaby::Color YELLOW{1, 0.92156863F, 0.015686275F, 1};
    static constexpr quillaby::Color RED{1, 0, 0, 1};

    std::string From;
    std::string To;
    quillaby::Color Color = GREEN;

    /// Reads "e2e4", "e2e4:red" or "e2e4:yellow"; any other colour is green.
    /// Throws `std::invalid_argument` when there are not two squares.
    static ArrowDef Parse(std::string_view str);

    bool operator==(const ArrowDef&) const = default;
};

}  // namespace quillaby
