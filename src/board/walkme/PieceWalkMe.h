#pragma once

#include <string>
#include <vector>

#include "board/WalkThrough.h"
#include "chess/Square.h"
#include "runtime/scene/SceneObject.h"

namespace quillaby {

/// Shows how a piece moves. Once the narrators have spoken and the board is there, it points to each square that the
/// piece can reach, plays a few moves, and offers to do so again or to go on to the puzzles.
class PieceWalkMe : public WalkThrough {
public:
    using Squares = std::vector<ChessEngine::Square>;

    /// Playable from `fen` in this order. One side may move several times running.
    std::vector<std::string> moves;

    /// The narrators' script.
    std::string HelperKey;

    /// The letter of the piece that is shown.
    std::string pieceTag;

    /// The two large pieces beside the board, either of which may be missing, and the frames between their turns.
    Template classicPieceTemplate;
    Template styledPieceTemplate;
    Vec2 whitePiecePosition{5.5F, -2.5F};
    Vec2 blackPiecePosition{5.5F, 2.5F};
    int spinVelocity = 0;

    Ref<SceneObject> replayBtn;
    Ref<SceneObject> continueBtn;

    /// Seconds between two moves, and for which each target square stands out.
    float MoveTime = 1.5F;
    float SquareEmphasizeTime = 0.5F;

    bool IsShowPossibleMoves = true;
    bool isHighlightSquareAfterMove = true;

    void StartWalkMe(BoardManager& boardManager) override;

    void Replay();
    void Continue();

    /// Puts a piece's target squares in the order in which they are pointed to.
    virtual void Sort(ChessEngine::Square from, Squares& squares) const = 0;

    void OnStart() override;

protected:
    /// Makes the whole demonstration from the position on the board.
    virtual Routine ShowPossibleMoves();

    void ShowReplayBtns();
    BoardManager& Board() const;

private:
    static constexpr float FIRST_PAUSE = 1;
    static constexpr float STYLED_SCALE = 3;
    static constexpr float CLASSIC_SCALE = STYLED_SCALE * 0.8F;

    void PlayNarration();
    void OnHelperClosed();
    void OnBoardReady();
    void Play();

    /// The target squares of every piece of the side to move.
    Squares GetMoves() const;
    ChessEngine::Square GetPieceSquare() const;
    void OnMoveLanded();

    void CreateObject(const Template& piece, float scale, Vec2 position);
    void ShowSkipButton();
    void SetButtonText(std::string key);
    void BlinkContinueButton();

    Ref<BoardManager> boardManager_;
    bool isNarrating_ = false;
    bool isBoardLoaded_ = false;
    RoutineHandle playing_;

    /// How many of the moves are on the board, so that a flip or a new theme goes on with the others.
    std::size_t movesPlayed_ = 0;
};

}  // namespace quillaby
