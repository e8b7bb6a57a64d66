#pragma once

#include <memory>
#include <string_view>

#include "puzzles/levels/SubLevel.h"

namespace quillaby::PuzzleFactoryUtils {

using ListBuilder = PuzzleList (*)();

/// A new sub-level with the puzzles that `func` makes. The last two are keys of texts.
std::unique_ptr<SubLevel> GetSubLevel(std::string_view name, ListBuilder func, std::string_view instructions = {},
                                      std::string_view captionKey = {});

}  // namespace quillaby::PuzzleFactoryUtils
