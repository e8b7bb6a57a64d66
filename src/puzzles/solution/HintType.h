#pragma once

namespace quillaby {

enum class HintType {
    None = 0,
    Pointer = 1,  ///< A marker over the piece that must move.
    Arrows = 2,   ///< An arrow from that piece to its target.
};

}  // namespace quillaby
