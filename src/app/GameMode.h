#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace quillaby {

/// What the board scene is for: free play, puzzles, making a puzzle, or a walk-through.
enum class GameMode { Game, Solve, Build, WalkMe };

constexpr std::string_view NameOf(GameMode mode) {
    return std::array{"Game", "Solve", "Build", "WalkMe"}.at(static_cast<std::size_t>(mode));
}

}  // namespace quillaby
