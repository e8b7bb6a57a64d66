#pragma once

#include "puzzles/catalogue/PuzzleFactoryUtils.h"

/// Level 6, "Advanced Mates": the mating patterns that have names. The child plays Black.
namespace quillaby {

namespace AdvancedMatesSubLevelFactory {

PuzzleList GetKissMatePuzzles();
PuzzleList GetBackRankMate();
PuzzleList GetLadderMate();
PuzzleList GetSmotheredMate();
PuzzleList GetBatteryMate();
PuzzleList GetAnastasiaMate();
PuzzleList GetCaptainHookMate();
PuzzleList GetTwinTowersMate();
PuzzleList GetLegaleMate();

inline std::unique_ptr<SubLevel> GetSubLevel(std::string_view name, PuzzleFactoryUtils::ListBuilder func,
                                             std::string_view instructions = "LEVEL3_INSTRUCTIONS_GIVE_MATE") {
    return PuzzleFactoryUtils::GetSubLevel(name, func, instructions);
}

SubLevelList GetSubLevels();

}  // namespace AdvancedMatesSubLevelFactory

}  // namespace quillaby
