#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "puzzles/play/PuzzlePlayer.h"
#include "puzzles/solution/ArrowDef.h"
#include "puzzles/solution/Move.h"
#include "puzzles/status/PuzzleStatus.h"

namespace quillaby {

enum class PuzzleType { Regular = 0, BoardSetup = 1, Scales = 2 };

/// One exercise: a position in which the child has the side to move, and the tree of the lines that it knows.
class Puzzle {
public:
    /// The key under which progress is stored and sent.
    std::string Id;
    std::string fen;
    PuzzleStatus Status{*this};
    /// The hint that is shown unasked, with the position.
    HintType Hint = HintType::None;
    /// The key of a banner text of its own. When it is empty the sub-level's or the level's serves.
    std::string Instructions;

    /// A puzzle without a move tree.
    Puzzle(std::string_view id, std::string_view startFen, quillaby::CoinType coinType = quillaby::CoinType::Bronze);
    /// `solution` is in the notation of `SolutionParser`.
    Puzzle(std::string_view id, std::string_view startFen, std::string_view solution,
           quillaby::CoinType coinType = quillaby::CoinType::Bronze);
    Puzzle(const Puzzle&) = delete;
    Puzzle& operator=(const Puzzle&) = delete;
    virtual ~Puzzle() = default;

    virtual quillaby::PuzzleType PuzzleType() const { return quillaby::PuzzleType::Regular; }
    quillaby::CoinType CoinType() const { return Status.CoinType; }

    /// Takes a text as the solution. It must not be called while the puzzle has a player.
    virtual void Parse(std::string_view solution);
    /// The root of the move tree, and the first move of its main line; null where there is none.
    const Move* GetSolution() const { return solution_ ? &*solution_ : nullptr; }
    const Move* GetFirstMove() const;

    /// The player of the present showing, made on first use.
    PuzzlePlayer& GetPlayer();
    /// Drops the player, so that the next showing starts afresh.
    Puzzle& Reset();

    /// Hints at the solution's first move, however far play has come.
    virtual void ShowHint(PuzzleBoard& boardManager, HintType hintType) const;
    void ShowHint(PuzzleBoard& boardManager) const { ShowHint(boardManager, Hint); }

    const std::vector<ArrowDef>& GetArrows() const { return arrows_; }
    /// Arrows are written as `ArrowDef::Parse` reads them.
    Puzzle& AddArrow(std::string_view fromTo);
    Puzzle& AddArrows(const std::vector<std::string>& arrows);

protected:
    virtual std::unique_ptr<PuzzlePlayer> MakePlayer();

private:
    std::optional<Move> solution_;
    std::vector<ArrowDef> arrows_;
    std::unique_ptr<PuzzlePlayer> player_;
};

/// Puzzles in play order.
using PuzzleList = std::vector<std::unique_ptr<Puzzle>>;
using PuzzleFilter = std::function<bool(const Puzzle&)>;

}  // namespace quillaby
