#pragma once

#include <vector>

#include "board/feedback/PuzzleInstructionScript.h"
#include "board/feedback/SuccessFeedbackScript.h"
#include "scales/ScalesProgress.h"
#include "scales/balance/Scales.h"
#include "scales/box/ScalesBoxCase.h"

namespace quillaby {

/// Runs the balance lesson, one puzzle after the other. The puzzle's pieces drop from where its object stands.
class ScaleTester : public Component {
public:
    using Pieces = std::vector<Ref<SceneObject>>;

    Ref<ScalesBoxCase> pieceBox;
    Ref<Scales> scales;
    Ref<ScalesProgress> scalesProgress;
    Ref<PuzzleInstructionScript> feedback;
    Ref<SuccessFeedbackScript> successFeedback;

    float gravityScale = 0.5F;
    float dropPieceInterval = 1.5F;

    /// The index of the puzzle that comes next.
    int currentPuzzle = 0;

    /// Null before the first.
    ScalePuzzle* RunningPuzzle() const { return puzzle_; }

    /// Whether all of the running puzzle's own pieces have landed.
    bool IsLoaded() const;

    /// An index past the last puzzle leaves the scene.
    void RunPuzzle(int indx);
    void PlayNext() { RunPuzzleAndSetCurrent(currentPuzzle); }
    void RunPuzzleAndSetCurrent(int indx);

    void OnCreate() override;
    void OnStart() override;

private:
    static constexpr const char* INSTRUCTIONS = "LEVEL2_INSTRUCTIONS_LEVEL_SCALES";
    static constexpr int DROP_ORDER = 10;
    static constexpr float SUCCESS_TIME = 3;

    void DropPieces(Pieces pieces) { Start(DoDropPieces(std::move(pieces))); }
    Routine DoDropPieces(Pieces pieces);
    void BuildAvailablePieces(ScalePuzzle& puzzle) { pieceBox->Init(puzzle.GetAvailable()); }

    void OnScalesEqulized();
    Routine ShowSuccessAndPlayNext();
    void SetPuzzleSuccess();

    std::vector<ScalePuzzle*> puzzles_;
    ScalePuzzle* puzzle_ = nullptr;
    Pieces puzzlePieces_;
    RoutineHandle success_;
};

}  // namespace quillaby
