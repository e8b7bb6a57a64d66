/*
 * Walks the move trees of the catalogue's regular puzzles and holds them against the chess rules
 * and the puzzle player. `ForEachNode` goes through the levels and then the summary tactics, and
 * `Descend` calls the visitor at a node before it goes to the node's children. The visitor gets
 * the moves so far and the position after them, while the fixture's `puzzle` tells whose tree it
 * is. Most tests pick the nodes they need by returning early from the visitor.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "chess/Perft.h"
#include "puzzles/PuzzleTable.h"
#include "puzzles/catalogue/Tactics.h"
#include "puzzles/levels/LevelFactory.h"
#include "runtime/base/PerRun.h"

namespace quillaby {
namespace {

class CatalogueTest : public testing::Test {
protected:
    using Line = std::vector<const Move*>;
    using Visitor = std::function<void(const Line& line, const ChessEngine::Board& after)>;

    /// Visits every node of every move tree, roots included, with the moves that lead to it and the position there.
    void ForEachNode(const Visitor& visit) {
        for (const auto& level : LevelFactory::GetAllLevels()) {
            for (Puzzle* each : level->GetPuzzles()) Explore(*each, visit);
        }
        for (const auto& each : TacticsPuzzlesFactory::GetSummaryTactics()) Explore(*each, visit);
    }

    // The empty line stands for the root, which holds no move of its own but has the first moves
    // as children.
    const Move& NodeAt(const Line& line) const { return line.empty() ? *puzzle->GetSolution() : *line.back(); }

    /// A line ends with the child's solution, or with a reply that refutes the move before it.
    static MoveResult VerdictOn(const Line& line, std::size_t ply) {
        // `ply` is the index of a child's move, so it is even. In a line of three moves, ply 0 is
        // Correct and ply 2 solves. In a line of two, ply 0 is WrongContinued, since the reply at
        // 1 ends the line.
        if (ply + 1 == line.size()) return MoveResult::PuzzleSolved;
        return ply + 2 == line.size() ? MoveResult::WrongContinued : MoveResult::Correct;
    }

    RunState run;
    /// The one that is being visited.
    Puzzle* puzzle = nullptr;

private:
    void Explore(Puzzle& each, const Visitor& visit) {
        if (each.PuzzleType() != PuzzleType::Regular) return;
        // Set before the descent, because `NodeAt` reads the root from it.
        puzzle = &each;
        SCOPED_TRACE(puzzle->Id);
        // A failed assertion leaves only this function, so the walk goes on with the next puzzle.
        ASSERT_NE(puzzle->GetFirstMove(), nullptr);
        Descend({}, ChessEngine::Board(puzzle->fen), visit);
    }

    void Descend(const Line& line, const ChessEngine::Board& board, const Visitor& visit) {
        visit(line, board);
        for (const Move& move : NodeAt(line).GetNextMoves()) {
            Line longer = line;
            longer.push_back(&move);
            // The move is made on a clone, so the siblings still start from `board`. The temporary
            // lives until the recursive call returns.
            Descend(longer, board.Clone().move(move.GetMove()), visit);
        }
    }
};

TEST_F(CatalogueTest, EveryMoveIsLegalAndWrittenAsTheBoardWritesIt) {
    ForEachNode([&](const Line& line, const ChessEngine::Board& board) {
        if (NodeAt(line).EndsLine()) return;
        const auto legal = ChessEngine::DistinctMoves(board);
        for (const Move& move : NodeAt(line).GetNextMoves()) {
            // The comparison is by text: a legal move that is written differently from the
            // generator's form counts 0 and fails as well.
            EXPECT_EQ(std::count(legal.begin(), legal.end(), move.GetMove()), 1)
                << move.GetMove() << " in " << board.GetFen();
        }
    });
}

TEST_F(CatalogueTest, EveryLinePlaysToItsEndWithTheRightVerdicts) {
    ForEachNode([&](const Line& line, const ChessEngine::Board& end) {
        if (!NodeAt(line).EndsLine()) return;
        PuzzleTable table;
        table.Show(*puzzle);
        // Only the child's moves are played here. The table makes the replies at odd plies itself,
        // so the final position also shows that it chose those of this line.
        for (std::size_t ply = 0; ply < line.size(); ply += 2) {
            EXPECT_EQ(table.Play(line[ply]->GetMove()), VerdictOn(line, ply)) << line[ply]->GetMove();
        }
        EXPECT_EQ(table.GenerateFen(), end.GetFen());
    });
}

TEST_F(CatalogueTest, EveryMateInOneSolves) {
    ForEachNode([&](const Line& line, const ChessEngine::Board& board) {
        const Move& node = NodeAt(line);
        // After a child's move the opponent is to play, so only positions with the child to move
        // remain.
        if (node.isPlayer() || node.EndsLine()) return;
        for (const auto& move : ChessEngine::DistinctMoves(board)) {
            if (!board.Clone().move(move).IsCheckMate()) continue;
            const Move* accepted = node.FindMove(move);
            // A mate that the tree lacks would be judged a wrong move, though it wins.
            EXPECT_TRUE(accepted && accepted->EndsLine()) << move << " mates in " << board.GetFen();
        }
    });
}

TEST_F(CatalogueTest, EveryHintLeadsToASolution) {
    ForEachNode([&](const Line& line, const ChessEngine::Board& board) {
        const Move& node = NodeAt(line);
        if (node.isPlayer() || node.EndsLine()) return;
        // The first move listed is taken as the hinted one. If its first reply ends the line, that
        // reply is a refutation.
        const Move& hinted = node.GetNextMoves().front();
        EXPECT_TRUE(hinted.EndsLine() || !hinted.GetNextMoves().front().EndsLine())
            << hinted.GetMove() << " is hinted at but refuted in " << board.GetFen();
    });
}

TEST_F(CatalogueTest, OnlyTheFirstLevelPointsUnasked) {
    for (const auto& level : LevelFactory::GetAllLevels()) {
        const HintType hint = level->Name() == LevelFactory::LEVEL1 ? HintType::Pointer : HintType::None;
        for (const Puzzle* each : level->GetPuzzles()) EXPECT_EQ(each->Hint, hint) << each->Id;
    }
}

}  // namespace
}  // namespace quillaby
