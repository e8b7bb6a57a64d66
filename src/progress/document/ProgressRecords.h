#pragma once

#include <string>
#include <vector>

#include "runtime/base/Json.h"

namespace quillaby {

struct PuzzleProgress {
    std::string id;
    double rate = 0;  ///< The best, from 0 to 100.
    int tries = 0;    ///< In the puzzle's last showing.
    int time = 0;

    bool HasResult() const { return rate > 0 || tries > 0; }

    void Fields(JsonFields& field) {
        field("id", id);
        field("rate", rate);
        field("tries", tries);
        field("time", time);
    }
};

struct SublevelProgress {
    std::string SublevelName;
    std::vector<PuzzleProgress> Puzzles;

    void Fields(JsonFields& field) {
        field("SublevelName", SublevelName);
        field("Puzzles", Puzzles);
    }
};

/// A level's record, which both versions of the document have. They differ in how they record a sub-level.
template <class Sublevel>
struct LevelRecord {
    std::string LevelName;
    std::string Stage;  ///< By its name.
    std::vector<Sublevel> Sublevels;

    void Fields(JsonFields& field) {
        field("LevelName", LevelName);
        field("Stage", Stage);
        field("Sublevels", Sublevels);
    }
};

using LevelProgress = LevelRecord<SublevelProgress>;

struct WalletProgress {
    double Bronze = 0;
    double Silver = 0;
    double Gold = 0;
    int Diamonds = 0;
    int Transactions = 0;

    void Fields(JsonFields& field) {
        field("Bronze", Bronze);
        field("Silver", Silver);
        field("Gold", Gold);
        field("Diamonds", Diamonds);
        field("Transactions", Transactions);
    }
};

}  // namespace quillaby
