/*
 * Plays the balance puzzles in order. RunPuzzle clears the old pieces, drops the new puzzle's own
 * ones, hands the box its available pieces and marks the tile. Once all of the dropped pieces
 * stand on the pans, level scales start the success routine, which rewards, waits and plays the
 * next puzzle.
 */
#include "scales/ScaleTester.h"

#include <algorithm>

#include "app/Game.h"
#include "app/SceneChanger.h"
#include "board/feedback/RewardShower.h"
#include "core/EventManager.h"
#include "puzzles/levels/SubLevel.h"
#include "runtime/physics/Body.h"
#include "scales/box/ScalePieceManager.h"

namespace quillaby {

// False before the first puzzle. A puzzle with no pieces of its own counts as loaded at once,
// since all_of accepts an empty list.
bool ScaleTester::IsLoaded() const {
    return puzzle_ && std::all_of(puzzlePieces_.begin(), puzzlePieces_.end(),
                                  [this](const Ref<SceneObject>& piece) { return piece && scales->Holds(*piece); });
}

void ScaleTester::RunPuzzle(int indx) {
    // A tile tapped during the success wait must cancel that routine, or its PlayNext would soon
    // replace the chosen puzzle.
    success_.Stop();
    if (indx >= static_cast<int>(puzzles_.size())) return SceneChanger::GoBackOrMain();

    ScalePieceManager& manager = ScalePieceManager::Instance();
    manager.ClearPieces();
    scales->Reset();

    puzzle_ = puzzles_.at(static_cast<std::size_t>(indx));
    puzzlePieces_.clear();
    for (const std::string& letter : puzzle_->GetPuzzlePieces()) {
        puzzlePieces_.emplace_back(manager.CreateObject(letter, &Object()).Hidden());
    }
    DropPieces(puzzlePieces_);
    BuildAvailablePieces(*puzzle_);
    scalesProgress->Mark(indx);
    feedback->ShowInstructions(ScalePuzzle::SideToPlay, INSTRUCTIONS);
}

void ScaleTester::RunPuzzleAndSetCurrent(int indx) {
    // Choosing index 4 makes 5 the next, so play goes on from the tapped tile.
    currentPuzzle = indx + 1;
    RunPuzzle(indx);
}

void ScaleTester::OnCreate() {
    Game::Instance().GameMode = GameMode::Solve;
}

void ScaleTester::OnStart() {
    try {
        for (const auto& puzzle : ScalesProgress::Lesson().GetPuzzles()) {
            // The cast throws for a puzzle of another kind; then no puzzle is started, no event is
            // subscribed, and the failure is logged.
            puzzles_.push_back(&dynamic_cast<ScalePuzzle&>(*puzzle));
        }
        PlayNext();
        scales->ScalesEqualized.Subscribe(*this, &ScaleTester::OnScalesEqulized);
        scalesProgress->PuzzleChosen.Subscribe(*this, &ScaleTester::RunPuzzleAndSetCurrent);
    } catch (const std::exception& failure) {
        Log::Error("ScaleTester: Exception thrown {}", failure.what());
    }
}

Routine ScaleTester::DoDropPieces(Pieces pieces) {
    for (const Ref<SceneObject>& piece : pieces) {
        // Nothing stops this routine when another puzzle starts, and it holds its own copy of the
        // list, so pieces destroyed meanwhile are passed over without a wait.
        if (!piece || piece->IsDestroyed()) continue;

        piece->InLayer(Layer::Pieces, DROP_ORDER).SetActive(true);
        piece->Get<Body>().gravityScale = gravityScale;
        piece->Get<DragAndDrop>().Enabled = false;
        co_await Seconds{dropPieceInterval};
    }
    EventManager::Instance().PublishOnce(EventManager::SCALES_LOADED, this);
}

void ScaleTester::OnScalesEqulized() {
    if (IsLoaded() && !success_.IsRunning()) success_ = Start(ShowSuccessAndPlayNext());
}

Routine ScaleTester::ShowSuccessAndPlayNext() {
    SetPuzzleSuccess();
    successFeedback->Show();
    co_await Seconds{SUCCESS_TIME};
    PlayNext();
}

void ScaleTester::SetPuzzleSuccess() {
    RewardShower::Fire(puzzle_->CoinType());
    puzzle_->Status.CorrectSolution();
    scalesProgress->UpdateValues();
}

}  // namespace quillaby
