#pragma once

#include <string>

#include "puzzles/status/CoinType.h"
#include "runtime/scene/Component.h"

namespace quillaby {

class Puzzle;

/// The developer's button that solves all of a level's puzzles of one coin. It takes its parent with it when used.
class AutomaticSolution : public Component {
public:
    quillaby::CoinType CoinType = quillaby::CoinType::Bronze;
    /// 40, 60 or 80; anything else solves perfectly.
    float Percentage = 100;
    std::string Level;

    void OnRelease() override;

    /// The rewards take their usual road, but the wallet gives one notice for them all.
    void GenerateSolution() const;
    static void SetPuzzle(Puzzle& p, float percentage);

private:
    static int WrongMovesFor(float percentage);
};

}  // namespace quillaby
