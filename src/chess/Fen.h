#pragma once

#include <string>
#include <string_view>

#include "chess/Flags.h"
#include "chess/Placement.h"

namespace ChessEngine {

/// A position in Forsyth-Edwards Notation. The move counters are not kept: they are written as "0 1".
struct Fen {
    Placement placement;
    Flags flags;

    /// Throws `std::invalid_argument` unless there are four fields and eight rows of eight squares.
    /// Whatever goes beyond those is ignored.
    static Fen Read(std::string_view text);

    std::string Write() const;

    /// The first field alone.
    static std::string WritePlacement(const Placement& placement);
};

}  // namespace ChessEngine
