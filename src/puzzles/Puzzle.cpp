/*
 * Keeps a puzzle's solution tree and makes its player on demand. Parse fills the tree,
 * GetFirstMove reads it, and ShowHint passes that move the board. GetPlayer returns the same
 * player until Reset drops it.
 */
#include "puzzles/Puzzle.h"

#include "puzzles/play/SimplePuzzlePlayer.h"
#include "puzzles/solution/SolutionParser.h"

namespace quillaby {

Puzzle::Puzzle(std::string_view id, std::string_view startFen, quillaby::CoinType coinType) : Id(id), fen(startFen) {
    Status.CoinType = coinType;
}

Puzzle::Puzzle(std::string_view id, std::string_view startFen, std::string_view solution, quillaby::CoinType coinType)
    : Puzzle(id, startFen, coinType) {
    // Virtual dispatch does not reach a subclass from a constructor; the qualified name makes that
    // plain.
    Puzzle::Parse(solution);
}

void Puzzle::Parse(std::string_view solution) {
    solution_ = SolutionParser::Parse(solution);
}

const Move* Puzzle::GetFirstMove() const {
    // A root without next moves has no front element to point at, so EndsLine is asked first.
    return solution_ && !solution_->EndsLine() ? &solution_->GetNextMoves().front() : nullptr;
}

PuzzlePlayer& Puzzle::GetPlayer() {
    if (!player_) player_ = MakePlayer();
    return *player_;
}

std::unique_ptr<PuzzlePlayer> Puzzle::MakePlayer() {
    return std::make_unique<SimplePuzzlePlayer>(*this);
}

Puzzle& Puzzle::Reset() {
    // References that GetPlayer handed out end here.
    player_.reset();
    return *this;
}

void Puzzle::ShowHint(PuzzleBoard& boardManager, HintType hintType) const {
    try {
        if (const Move* first = GetFirstMove()) first->ShowHint(boardManager, hintType);
    } catch (const std::exception&) {
        Log::Error("Failed to show a hint");
    }
}

Puzzle& Puzzle::AddArrow(std::string_view fromTo) {
    arrows_.push_back(ArrowDef::Parse(fromTo));
    return *this;
}

Puzzle& Puzzle::AddArrows(const std::vector<std::string>& arrows) {
    for (const auto& arrow : arrows) AddArrow(arrow);
    return *this;
}

}  // namespace quillaby
