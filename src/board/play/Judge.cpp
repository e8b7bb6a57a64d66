/*
 * Turns the verdict of PuzzlePlayer on a move into what follows on the board. A correct move gets
 * the reply; other verdicts set hasDecided_, until Reset or a later correct move clears it, and
 * lead to ShowResult. That routine gives sound and feedback at once, waits, and then runs a
 * callback that goes on to the next puzzle, takes the move back or shows the puzzle again. The
 * routines run on the manager and use this object after the call has returned, so it must outlive
 * them.
 */
#include "board/play/Judge.h"

#include <utility>

#include "app/Game.h"
#include "board/BoardManager.h"
#include "board/feedback/RewardShower.h"
#include "board/moves/ThreatDisplay.h"
#include "core/EventManager.h"
#include "puzzles/play/MoveResult.h"
#include "puzzles/play/PuzzlePlayer.h"
#include "puzzles/solution/Move.h"
#include "runtime/base/Log.h"
#include "ui/sound/Sound.h"
#include "ui/sound/SoundManager.h"

namespace quillaby {

void Judge::CheckMove(const std::string& move) {
    PuzzlePlayer& player = *manager_.puzzlePlayer;
    const MoveResult result = player.CheckMove(manager_, manager_.board, move);
    hasDecided_ = result != MoveResult::Correct;
    switch (result) {
        case MoveResult::Correct: return player.Reply(manager_, manager_.board, true, {});
        case MoveResult::Wrong: return ShowFailure([this] { manager_.TakeBack(); });
        case MoveResult::WrongContinued: return Refute();
        case MoveResult::PuzzleSolved: return ShowSuccess();
    }
    Log::Error("Wrong result");
}

Routine Judge::ShowResult(FeedbackSettings feedbackSettings) {
    SoundManager::Play(feedbackSettings.GetSound());
    // Published before the wait, so that HintButtonScript stops its hints as soon as a puzzle is
    // solved.
    EventManager::Instance().Publish(EventManager::SOLUTION_ATTEMPT, &manager_, {feedbackSettings.IsSuccess});
    if (feedbackSettings.IsSuccess) {
        RewardShower::Fire(manager_.puzzlePlayer->GetPuzzle().CoinType());
        if (Game::Instance().GetGameData().AdvancedSettings.ShowSuccessDialog) manager_.successFeedback->Show();
    } else {
        manager_.pis->ShowFeedback(false);
    }
    if (feedbackSettings.DialogTweak) feedbackSettings.DialogTweak(*feedbackSettings.Dialog);

    co_await Seconds{feedbackSettings.TimeOut};
    if (feedbackSettings.callback) feedbackSettings.callback();
}

// Needs no Judge object, so free play can end a game with it too. The tweak and the completion may
// be empty.
Routine Judge::ShowResult(Ref<SceneObject> dialog, FeedbackSettings::Tweak dialogTweak, Action completion,
                          float timeOut) {
    dialog->SetActive(true);
    if (dialogTweak) dialogTweak(*dialog);
    co_await Seconds{timeOut};
    if (completion) completion();
}

void Judge::Refute() {
    // By now the reply stands on the board as well, so the puzzle is shown afresh, where a plain
    // wrong move is just taken back.
    const Action fail = [this] { ShowFailure([this] { manager_.ShowCurrentPuzzle(); }); };
    PuzzlePlayer& player = *manager_.puzzlePlayer;
    // The callback holds its own copy of fail, because it can run after Refute has returned.
    player.Reply(manager_, manager_.board, false, [this, fail] {
        // A refutation that gives check is left to make its point first.
        if (!manager_.board.IsCheck()) return fail();
        manager_.After(ThreatDisplay::DURATION, fail);
    });
    if (player.GetCurrentMove()->Test(Move::PASS)) fail();  // a pass never calls back
}

void Judge::ShowSuccess() {
    const Action next = [this] { manager_.ShowNextBySetting(); };
    manager_.Start(
        ShowResult(FeedbackSettings::of(true, next, RESULT_TIME, {Sound::Success1, Sound::Success2, Sound::Success3})));
}

void Judge::ShowFailure(Action completion) {
    manager_.Start(ShowResult(FeedbackSettings::of(false, std::move(completion), RESULT_TIME,
                                                   {Sound::Failure1, Sound::Failure2, Sound::Failure3})));
}

}  // namespace quillaby
