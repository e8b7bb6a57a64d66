#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/GameMode.h"
#include "board/BoardFlipper.h"
#include "board/authoring/PuzzleDraft.h"
#include "board/captures/CapturePieceController.h"
#include "board/feedback/PuzzleInstructionScript.h"
#include "board/feedback/SuccessFeedbackScript.h"
#include "board/moves/BoardInput.h"
#include "board/moves/MoveMaker.h"
#include "board/moves/PieceMover.h"
#include "board/moves/PiecePlacer.h"
#include "board/moves/ThreatDisplay.h"
#include "board/pieces/Piece.h"
#include "board/pieces/PieceManager.h"
#include "board/play/Judge.h"
#include "board/play/Player.h"
#include "board/squares/Square.h"
#include "board/squares/SquareManager.h"
#include "chess/Board.h"
#include "chess/Color.h"
#include "chess/Square.h"
#include "puzzles/Puzzle.h"
#include "puzzles/play/PuzzleBoard.h"
#include "puzzles/play/PuzzlePlayer.h"
#include "puzzles/status/CoinType.h"
#include "runtime/base/Color.h"
#include "runtime/base/Event.h"
#include "runtime/scene/SceneObject.h"
#include "ui/themes/AbstractThemeManager.h"
#include "ui/widgets/CheckboxScript.h"

namespace quillaby {

/// The controller of the board scene. It holds the rules' position beside the drawn one, and by `Game::GameMode` runs
/// free play, a lesson's puzzles, authoring or a walk-through.
///
/// Every timed step of a position is a routine of this component, so a new position ends them all at a stroke.
class BoardManager : public Component, public PuzzleBoard {
public:
    static constexpr std::string_view EMPTY_BOARD = "8/8/8/8/8/8/8/8 w - - 0 1";

    /// With the move string of every move but the computer's.
    Event<std::string> MovePlayed;
    /// The board has been drawn anew: for a position, a theme or a flip.
    Event<> BoardReady;

    // What the scene provides.
    std::string fen;  ///< Where free play starts; empty for the standard position.
    Ref<SceneObject> success;
    Ref<SceneObject> failure;
    /// The dialog of a stalemate, which neither praises nor comforts.
    Ref<SceneObject> draw;
    Ref<SceneObject> flipping;
    Ref<SceneObject> selectionMark;
    Ref<CheckboxScript> lookAtKing;
    Ref<PuzzleInstructionScript> pis;
    Ref<SuccessFeedbackScript> successFeedback;
    Template playEngine;
    Template puzzleWorthIndicatorTemplate;

    ChessEngine::Board board{EMPTY_BOARD};
    /// The child's side: the one to move when the position was set.
    ChessEngine::Color PlayerColor = ChessEngine::Color::White;
    bool isPreventTouchingEnemyPieces = true;
    /// Set by a walk-through while the pieces are not the child's to move.
    bool isDemonstrating = false;
    Ref<PuzzlePlayer> puzzlePlayer;
    /// The current layers.
    Ref<SquareManager> squareManager;
    Ref<PieceManager> pieceManager;

    // The stations of a move, in the order in which it passes them.
    BoardInput input{*this};
    MoveMaker moves{*this};
    PieceMover mover{*this};
    PiecePlacer placer{*this};
    CapturePieceController capturePieceController{*this};
    ThreatDisplay threats{*this};
    Judge judge{*this};
    PuzzleDraft puzzleBuilder{*this};

    /// Throws `std::invalid_argument`, before anything has changed, for a text that is no position.
    void NewGame(GameMode mode, std::string_view startFen);
    void NewGame(std::string_view startFen) { NewGame(GameMode::Game, startFen); }
    /// Whatever was still to happen in the old position never does.
    void SetPosition(std::string_view newFen);
    /// Starts the puzzle again, or else a new free game.
    void ResetByContext();
    /// Draws the rules' position on the current layers. A move that is under way is completed first.
    void Rebuild();
    void FlipBoard() { Start(flipper_.doFlip()); }

    /// The first three leave the board when the lesson has no more; on its first puzzle the fourth does nothing.
    void ShowNextPuzzle();
    void ShowNextUnsolved();
    void ShowNextBySetting();
    void ShowPreviousPuzzle();
    /// Keeps the attempts so far.
    void ShowCurrentPuzzle();

    void BuildNewPuzzle() { puzzleBuilder.BuildNewPuzzle(); }
    void ShowPuzzleText() { puzzleBuilder.ShowPuzzleText(); }

    static void BackToPrevious();
    /// Straight to the city, without a trace in the history.
    static void BackToMain();

    void MovePiece(Piece& piece, Square& to, Action completion) { mover.MovePiece(piece, to, std::move(completion)); }
    void ShowThreats(Action completion) { Start(threats.ShowCheckOrMate(std::move(completion))); }
    /// White's palette, with nothing hanging on the choice.
    void ShowPromotion() {
        pieceManager->ShowPromotionPalette(ChessEngine::Color::White, [](const auto&) {});
    }
    /// Does what the mode wants done after the child's move.
    void Reply(const std::string& move);
    /// Returns to the last good position of the puzzle.
    void TakeBack() { puzzlePlayer->TakeBack(*this); }

    /// It is the child's turn, and nothing is moving, turning, being chosen or being announced.
    bool IsWaitingForMove() const;
    Square& GetSquare(std::string_view name) const { return squareManager->GetSquare(name); }
    Square& GetSquare(Vec2 position) const { return squareManager->GetSquare(position); }
    Ref<Piece> GetPiece(std::string_view name) const { return GetSquare(name).Piece; }
    static Vec2 GetSquareCenter(int x, int y) { return SquareManager::GetSquareCenter(x, y); }
    SquareManager& GetSquareManager() const { return *squareManager; }
    PuzzlePlayer* GetPuzzlePlayer() const { return puzzlePlayer.Get(); }
    std::vector<SceneObject*> GetActivePieces(ChessEngine::Color color) const;
    /// None while it is the other side's turn.
    std::vector<ChessEngine::Square> GetValidMoves(const Piece& piece) const;

    void NewPuzzleGame(std::string_view startFen) override { NewGame(GameMode::Solve, startFen); }
    void MakeMove(std::string_view move, bool reply, Action done) override {
        moves.MakeMove(move, reply, std::move(done));
    }
    std::string GenerateFen() const override { return board.GetFen(); }
    char DrawnPiece(int x, int y) const override;
    void ShowArrow(std::string_view from, std::string_view to, Color color) override;
    void ClearArrows() override;
    void TogglePointer(std::string_view square) override;
    void Flash(int x, int y) override { squareManager->Flash(x, y); }
    float CurrentMultiplier() const override;
    void ShowPuzzleWorthIndicator(CoinType coinType, double amount) override;

    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;

private:
    void initGameMode();
    /// Returns the position that it demonstrates.
    std::string StartWalkThrough();
    void CancelPendingSteps();
    void CleanUp();
    void ShowInstructions();
    void ShowBackToPrviousButton(bool show);

    void OnPieceManagerChanged(const ThemeChangedEvent& e);
    void OnSquareManagerChanged(const ThemeChangedEvent& e);
    void BuildBoard();

    void ShowAfresh(Puzzle& puzzle);
    void Show(Puzzle& puzzle);

    BoardFlipper flipper_{*this};
    Ref<Computer::Player> player_;
    Ref<SceneObject> walkThrough_;
};

}  // namespace quillaby
