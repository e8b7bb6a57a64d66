/*
 * Steps the board through the puzzles of the chosen lesson. Each request asks the lesson for a
 * puzzle, and a null answer means that there is none in that direction. Whatever is found ends in
 * Show, which resets the puzzle and lets its player set up the board.
 */
#include "app/Game.h"
#include "board/BoardManager.h"
#include "progress/coins/PuzzleWorthIndicator.h"
#include "puzzles/Puzzle.h"
#include "puzzles/levels/Level.h"
#include "puzzles/levels/SubLevel.h"
#include "puzzles/status/CoinType.h"
#include "runtime/scene/World.h"

namespace quillaby {

namespace {

Level& CurrentLevel() {
    Level* level = Game::Instance().CurrentLevel;
    // Level and lesson are both checked here, so callers may dereference the lesson without a test
    // of their own.
    if (!level || !level->GetCurrentSublevel()) throw std::logic_error("No lesson has been chosen for the board");
    return *level;
}

SubLevel& CurrentLesson() {
    return *CurrentLevel().GetCurrentSublevel();
}

}  // namespace

void BoardManager::ShowNextPuzzle() {
    Puzzle* next = CurrentLesson().GetNextPuzzle();
    next ? ShowAfresh(*next) : BackToPrevious();
}

void BoardManager::ShowNextUnsolved() {
    Puzzle* next = CurrentLesson().GetNextUnsolved();
    next ? ShowAfresh(*next) : BackToPrevious();
}

void BoardManager::ShowNextBySetting() {
    Game::Instance().GetGameData().AdvancedSettings.ShowNextUnsolved ? ShowNextUnsolved() : ShowNextPuzzle();
}

void BoardManager::ShowPreviousPuzzle() {
    if (Puzzle* previous = CurrentLesson().GetPreviousPuzzle()) ShowAfresh(*previous);
}

void BoardManager::ShowCurrentPuzzle() {
    if (Puzzle* current = CurrentLesson().GetCurrentPuzzle()) Show(*current);
}

void BoardManager::ShowAfresh(Puzzle& puzzle) {
    // This is the only difference from ShowCurrentPuzzle, which goes directly to Show and so
    // leaves the status as it is.
    puzzle.Status.Reset();
    Show(puzzle);
}

void BoardManager::Show(Puzzle& puzzle) {
    // The player is stored before it starts, because ShowNext receives this board and whatever
    // reads puzzlePlayer meanwhile must find the new one.
    puzzlePlayer = puzzle.Reset().GetPlayer();
    puzzlePlayer->ShowNext(*this, puzzle);
}

float BoardManager::CurrentMultiplier() const {
    return CurrentLevel().GetLeveltSettings().Multiplier;
}

void BoardManager::ShowPuzzleWorthIndicator(CoinType coinType, double amount) {
    World& world = World::Instance();
    // The search includes hidden objects, so a badge made earlier is used again instead of a
    // second one being added.
    auto* badge = world.Find<PuzzleWorthIndicator>(Search::All);
    if (!badge) badge = &world.Scene().Child("RewardBadge", puzzleWorthIndicatorTemplate).Get<PuzzleWorthIndicator>();
    badge->Show(coinType, amount);
}

}  // namespace quillaby
