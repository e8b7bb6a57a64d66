/*
 * Solves puzzles on the running board through the pointer. `LaunchPuzzle` chooses the puzzle
 * before the first scene opens; `SolvePuzzle` then either builds the position asked for or follows
 * the main line, and both ways end in `Carry`, which drags or taps. The solution is read from the
 * puzzle's data, but the pieces move only by input, so the game's own rules and judge decide the
 * outcome. Solving may leave the board, so the waits hold a `Ref` and test it before use.
 */
#include "support/ChessPlayer.h"

#include <fmt/format.h>

#include "app/Game.h"
#include "board/pieces/Piece.h"
#include "board/play/HintButtonScript.h"
#include "board/squares/Square.h"
#include "chess/Fen.h"
#include "chess/Placement.h"
#include "chess/SquareSet.h"
#include "chess/moves/MoveString.h"
#include "chess/pieces/IPiece.h"
#include "puzzles/BoardSetupPuzzle.h"
#include "puzzles/levels/LevelFactory.h"
#include "puzzles/solution/Move.h"
#include "runtime/base/Event.h"
#include "runtime/base/Ref.h"
#include "runtime/base/Text.h"

namespace quillaby {

namespace {

// Searches the catalogue by id and sets the same state that the board scene reads at its start:
// level, mode, lesson and the index of the next puzzle. The first match wins, and an unknown id
// throws.
void HandOver(std::string_view id) {
    for (const auto& level : LevelFactory::GetAllLevels()) {
        for (const auto& lesson : level->GetAllSubLevels()) {
            for (int index = 0; index < static_cast<int>(lesson->GetPuzzles().size()); ++index) {
                if (lesson->GetPuzzle(index).Id != id) continue;
                Game::Instance().CurrentLevel = level.get();
                Game::Instance().GameMode = GameMode::Solve;
                level->CurrentSubLevelName = lesson->Name;
                return lesson->SetNextPuzzle(index);
            }
        }
    }
    throw PlayerStuck(fmt::format("There is no puzzle {}", id));
}

}  // namespace

void ChessPlayer::LaunchPuzzle(std::string_view id) {
    const Action usual = prepare;
    prepare = [&] {
        // The caller's own preparation runs first, so the puzzle chosen here has the last word.
        if (usual) usual();
        HandOver(id);
    };
    Launch("BoardScene");
    // The lambda refers to locals of this method, so it must not outlive the call.
    prepare = usual;
}

std::string ChessPlayer::DrawnBoard() {
    ChessEngine::Placement seen;
    for (const Piece* piece : Board().pieceManager->Object().FindAllInChildren<Piece>()) {
        // The square follows from where the piece is drawn, not from the rules' position, which is
        // why this can be compared with `RulesBoard`. A piece lying off the board is left out.
        const Square& square = Board().GetSquare(piece->Object().Position());
        if (square.IsOnBoard()) seen.Put(square.ToEngine(), piece->ToString().front());
    }
    return ChessEngine::Fen::WritePlacement(seen);
}

std::string ChessPlayer::RulesBoard() {
    return FenGenerator::Normalize(Board().GenerateFen());
}

bool ChessPlayer::IsAtRest() {
    return SceneName() == "BoardScene" && Board().IsWaitingForMove();
}

void ChessPlayer::WaitForRest() {
    if (SceneName() != "BoardScene") return;
    const Ref<BoardManager> board = Board();
    // An empty `Ref` ends the wait as well, since the board may go while its last animation plays.
    WaitUntil("the board to wait for a move", [&board] { return !board || board->IsWaitingForMove(); });
    Step();  // in which the pieces are let loose
}

Vec2 ChessPlayer::CenterOf(std::string_view square) {
    return Board().GetSquare(square).SceneObject->Position();
}

void ChessPlayer::Play(std::string_view move) {
    WaitForRest();
    Carry(ChessEngine::MoveString::From(move), ChessEngine::MoveString::To(move));
    // A longer move names a promotion: "Pe7e8Q" leaves "Q" after the first `LENGTH` characters, so
    // "PromotionPalette/Q" is tapped.
    if (move.size() == ChessEngine::MoveString::LENGTH) return;

    const std::string choice = "PromotionPalette/" + Text::Upper(move.substr(ChessEngine::MoveString::LENGTH));
    WaitUntil("the promotion palette", [&] { return CanTap(choice); });
    Tap(choice);
}

void ChessPlayer::SolvePuzzle() {
    WaitForRest();
    const auto* setup = dynamic_cast<const BoardSetupPuzzle*>(&CurrentPuzzle());
    setup ? SetUpBoard(setup->GetSolutionFEN()) : PlayMainLine();
    WaitForRest();
}

void ChessPlayer::Carry(ChessEngine::Square from, ChessEngine::Square to) {
    if (hand == Hand::Drags) return Drag(CenterOf(from.name()), CenterOf(to.name()));
    TapSquare(from.name());
    TapSquare(to.name());
}

void ChessPlayer::PlayMainLine() {
    const Puzzle& puzzle = CurrentPuzzle();
    // Kept from before the first move, because success is judged below by exactly one more
    // attempt.
    const int attempts = puzzle.Status.Attempts;
    const Ref<BoardManager> board = Board();
    for (const Move* move = HintButtonScript::GetNextPlayerMove(*board->puzzlePlayer); move;) {
        // Taken before the move, so that any change of position shows that the move was accepted.
        // The reply need not have come yet: the next `Play` waits for its turn.
        const std::string before = board->GenerateFen();
        Play(move->GetMove());
        WaitUntil(fmt::format("{} in {}", move->GetMove(), puzzle.Id),
                  [&] { return !board || board->GenerateFen() != before; });
        if (!board) throw PlayerStuck(fmt::format("The board was left during {}", puzzle.Id));
        if (move->EndsLine()) break;
        // Goes down two plies: the first reply to this move, then the player's first answer to
        // that reply.
        move = &move->GetNextMoves().front().GetNextMoves().at(0);
    }
    WaitUntil("the verdict", [&board] { return !board || board->judge.HasDecided(); });
    if (!puzzle.Status.IsCompleted() || puzzle.Status.Attempts != attempts + 1) {
        throw PlayerStuck(fmt::format("The main line does not solve {}", puzzle.Id));
    }
}

// A piece that is in the way is first carried to a free square, which suits taps as well as drags.
void ChessPlayer::SetUpBoard(std::string_view targetFen) {
    const FenGenerator::Grid target = FenGenerator::GetAsArr(targetFen);
    const auto wanted = [&target](ChessEngine::Square square) { return target.at(square.x).at(square.y); };
    const auto drawn = [this](ChessEngine::Square square) { return Board().DrawnPiece(square.x, square.y); };
    const auto find = [](const auto& fits) {
        for (const ChessEngine::Square square : ChessEngine::SquareSet::All()) {
            if (fits(square)) return square;
        }
        throw PlayerStuck("The board cannot be set up with these pieces");
    };

    constexpr char NONE = ChessEngine::IPiece::NONE;
    for (const ChessEngine::Square home : ChessEngine::SquareSet::All()) {
        // Squares that should be empty are passed over. A surplus piece is moved only when it
        // blocks a home or is needed elsewhere.
        if (wanted(home) == NONE || drawn(home) == wanted(home)) continue;
        // The parking square must be empty now and empty in the target too, or the parked piece
        // would block a home that is still to be filled.
        if (drawn(home) != NONE)
            Carry(home, find([&](auto square) { return drawn(square) == NONE && wanted(square) == NONE; }));
        // Takes a matching piece that does not already stand right, so finished squares stay
        // finished. If a1 wants a rook and holds a knight, the knight is parked first, then a
        // misplaced rook is brought in. Without a candidate `find` throws.
        Carry(find([&](auto square) { return drawn(square) == wanted(home) && drawn(square) != wanted(square); }),
              home);
    }
}

}  // namespace quillaby
