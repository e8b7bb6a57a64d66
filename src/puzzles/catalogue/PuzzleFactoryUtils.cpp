/*
 * Builds one sub-level: it makes the puzzles at once by calling the given function, then stores
 * them with the two text keys.
 */
#include "puzzles/catalogue/PuzzleFactoryUtils.h"

namespace quillaby::PuzzleFactoryUtils {

std::unique_ptr<SubLevel> GetSubLevel(std::string_view name, ListBuilder func, std::string_view instructions,
                                      std::string_view captionKey) {
    auto subLevel = std::make_unique<SubLevel>(name);
    // The pointer is called unchecked, so func must not be null.
    subLevel->SetPuzzles(func());
    subLevel->Instructions = instructions;
    subLevel->CaptionKey = captionKey;
    return subLevel;
}

}  // namespace quillaby::PuzzleFactoryUtils
