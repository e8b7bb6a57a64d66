/*
 * Builds two made-up solves and logs them as the JSON of one request, which shows the field names
 * and the nesting. It reads no live progress and sends nothing.
 */
#pragma once

#include <string>

#include "core/EDebug.h"
#include "progress/document/ProgressUpdate.h"
#include "runtime/base/PerRun.h"

namespace quillaby {

/// Makes a sample of the updates' JSON, for whoever works on a backend.
class ProgressUpdateTester {
public:
    static ProgressUpdateTester& Instance() { return PerRun<ProgressUpdateTester>(); }

    void Init() const { CreateAndPrint(); }

    static void CreateAndPrint() {
        EDebug::Log(
            Json::ToText(ProgressUpdateRequest{{CreatePuzzleProgress("Basic Moves", "Queen", "puzzle4", 80),
                                                CreatePuzzleProgress("Special Moves", "Promotion", "puzzle1", 100)}}));
    }

    // The caller picks the puzzle and the rate; one try and a reward of 10 gold are fixed, so the
    // reward doesn't follow the rate.
    static ProgressUpdate CreatePuzzleProgress(std::string level, std::string sublevel, std::string puzzleId,
                                               double puzzleRate) {
        return ProgressUpdate::Solve(std::move(level), std::move(sublevel), {std::move(puzzleId), puzzleRate, 1},
                                     {CoinType::Gold, 10});
    }
};

}  // namespace quillaby
