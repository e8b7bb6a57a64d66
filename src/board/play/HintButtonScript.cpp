/*
 * Gives hints in two ways, on a press and after a spell of idleness, and both go through ShowHint.
 * A new position clears the count of presses and, where mode and settings allow it, starts the
 * idle countdown again; a solved attempt stops both kinds until the next position. The two handles
 * are separate: askedHint_ holds a hint that waits for the board, showHintOnIdleRoutine_ the
 * countdown to an unasked one.
 */
#include "board/play/HintButtonScript.h"

#include "app/Game.h"
#include "app/GameMode.h"
#include "board/BoardManager.h"
#include "core/EventManager.h"
#include "puzzles/Puzzle.h"
#include "puzzles/play/PuzzlePlayer.h"
#include "puzzles/solution/Move.h"
#include "runtime/scene/SceneObject.h"
#include "ui/blink/Blinker.h"
#include "ui/widgets/UIButtonScript.h"

namespace quillaby {

void HintButtonScript::ShowHint(bool incrementCount) {
    // A hint that is still waiting is dropped, so repeated presses do not pile up.
    askedHint_.Stop();
    if (boardManager && boardManager->puzzlePlayer && !isSolved_) {
        askedHint_ = Start(ShowWhenAtRest(GetHintType(&boardManager->puzzlePlayer->GetPuzzle())));
    }
    // Counted after the type is chosen: the first three presses see 0, 1 and 2, and the fourth
    // sees 3 and gets arrows.
    if (incrementCount) ++HintPresses;
}

// Until the board waits for a move again, the player stands on a move that is no longer the next one.
Routine HintButtonScript::ShowWhenAtRest(HintType type) {
    while (!boardManager->IsWaitingForMove()) co_await NextFrame{};
    // Fetched after the wait, since the player may have changed or gone by then.
    const PuzzlePlayer* player = boardManager->GetPuzzlePlayer();
    if (!player) co_return;
    if (const Move* move = GetNextPlayerMove(*player)) {
        move->ShowHint(*boardManager, type);
    } else if (player->GetPuzzle().PuzzleType() == PuzzleType::BoardSetup) {
        player->GetPuzzle().ShowHint(*boardManager);
    }
}

HintType HintButtonScript::GetHintType(const Puzzle* puzzle) const {
    if (!puzzle) return HintType::None;
    return puzzle->Status.Attempts > 1 || HintPresses >= SHOW_SOLUTION_THRESHOLD ? HintType::Arrows : HintType::Pointer;
}

const Move* HintButtonScript::GetNextPlayerMove(const PuzzlePlayer& player) {
    // The opponent's moves are passed over along the first continuation; a line that ends on one
    // of them gives null.
    const Move* move = player.GetCurrentMove();
    while (move && !move->isPlayer()) move = move->EndsLine() ? nullptr : &move->GetNextMoves().front();
    return move;
}

void HintButtonScript::StartDelayedHint() {
    // Stopped first, so that two countdowns do not run side by side.
    StopBlinking();
    Game& game = Game::Instance();
    if (game.GameMode == GameMode::Solve && game.GetGameData().AdvancedSettings.ShowHint) {
        showHintOnIdleRoutine_ = Start(ShowHintOnIdle());
    }
}

void HintButtonScript::StopBlinking() {
    Object().Get<Blinker>().Stop();
    showHintOnIdleRoutine_.Stop();
}

void HintButtonScript::BlinkOn() {
    Object().Get<UIButtonScript>().ShowSelectedSprite();
}

void HintButtonScript::BlinkOff() {
    Object().Get<UIButtonScript>().ShowNormalSprite();
}

void HintButtonScript::OnCreate() {
    EventManager::Instance().Register(EventManager::SOLUTION_ATTEMPT, *this);
    EventManager::Instance().Register(EventManager::BOARD_POSITION_SET, *this);
}

void HintButtonScript::Accept(Sender, std::string_view key, Arguments args) {
    if (key == EventManager::SOLUTION_ATTEMPT && std::get<bool>(args.at(0))) {
        isSolved_ = true;
        askedHint_.Stop();
        StopBlinking();
    }
    if (key == EventManager::BOARD_POSITION_SET) {
        isSolved_ = false;
        StartDelayedHint();
        HintPresses = 0;
    }
}

Routine HintButtonScript::ShowHintOnIdle() {
    co_await Seconds{BlinkOnIdleDelay};
    auto& blinker = Object().Get<Blinker>();
    blinker.SetCustomAction([this] { BlinkOn(); }, [this] { BlinkOff(); });
    blinker.DoBlink();
    co_await Seconds{HintOnIdleDelay};
    // Not counted, so idleness does not bring the arrows nearer. With the default delays this
    // comes 15 seconds after the start.
    ShowHint(false);
}

}  // namespace quillaby
