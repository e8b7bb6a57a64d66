#pragma once

#include <string>
#include <vector>

#include "progress/document/ProgressRecords.h"

namespace quillaby {

struct SublevelProgressV1 {
    std::string SublevelName;
    /// The puzzles' rates, by their places in play order.
    std::vector<double> Progresses;

    void Fields(JsonFields& field) {
        field("SublevelName", SublevelName);
        field("Progresses", Progresses);
    }
};

using LevelProgressV1 = LevelRecord<SublevelProgressV1>;

/// The first form of the progress document, which has no version and knows puzzles only by their places.
struct GameProgressV1 {
    std::vector<LevelProgressV1> levels;
    WalletProgress wallet;

    /// Lists every puzzle, unsolved.
    static GameProgressV1 GetDefault();

    void Fields(JsonFields& field) {
        field("levels", levels);
        field("wallet", wallet);
    }
};

}  // namespace quillaby
