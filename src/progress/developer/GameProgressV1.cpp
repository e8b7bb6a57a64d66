/*
 * Builds a first-form document from the level catalogue, with each level at the Ruin stage.
 */
#include "progress/developer/GameProgressV1.h"

#include "puzzles/levels/LevelFactory.h"

namespace quillaby {

GameProgressV1 GameProgressV1::GetDefault() {
    GameProgressV1 document;
    for (const auto& level : LevelFactory::GetAllLevels()) {
        LevelProgressV1 record{level->Name(), std::string(StageName(Stage::Ruin))};
        for (const auto& subLevel : level->GetAllSubLevels()) {
            // The vector starts as zeros, one per puzzle: three puzzles give {0, 0, 0}.
            record.Sublevels.push_back({subLevel->Name, std::vector<double>(subLevel->GetPuzzles().size())});
        }
        document.levels.push_back(std::move(record));
    }
    return document;
}

}  // namespace quillaby
