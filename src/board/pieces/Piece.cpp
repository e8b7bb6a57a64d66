/*
 * Weighs a piece by its lower-case letter, so "Q" and "q" both give 9, and an unknown tag gives 0.
 */
#include "board/pieces/Piece.h"

namespace quillaby {

float Piece::Weight() const {
    const std::string kind = Kind();
    if (kind == "k") return 1000;
    if (kind == "q") return 9;
    if (kind == "r") return 5;
    if (kind == "b" || kind == "n") return 3;
    return kind == "p" ? 1 : 0;
}

}  // namespace quillaby
