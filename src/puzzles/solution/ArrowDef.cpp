/*
 * Turns the text of an arrow into two square names and a colour.
 */
#include "puzzles/solution/ArrowDef.h"

#include <stdexcept>

#include "runtime/base/Text.h"

namespace quillaby {

ArrowDef ArrowDef::Parse(std::string_view str) {
    const auto parts = Text::Split(str, ':');
    if (parts[0].size() < 4) throw std::invalid_argument("An arrow needs two squares: " + std::string(str));
    // Characters after the fourth are ignored, and the names are not checked against the board.
    ArrowDef arrow{parts[0].substr(0, 2), parts[0].substr(2, 2)};
    // Case does not matter, so "e2e4:RED" is red.
    const std::string color = parts.size() > 1 ? Text::Lower(parts[1]) : "";
    if (color == "yellow") arrow.Color = YELLOW;
    if (color == "red") arrow.Color = RED;
    return arrow;
}

}  // namespace quillaby
