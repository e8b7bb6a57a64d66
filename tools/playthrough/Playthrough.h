#pragma once

#include <string>
#include <string_view>

#include "puzzles/levels/Level.h"
#include "support/ChessPlayer.h"
#include "support/Ledger.h"

namespace quillaby {

/// Plays the whole game from an empty store, by taps and drags alone, as a child who never gives up: every
/// walk-through, every puzzle, every upgrade. It relaunches the game along the way, in each of the languages in turn,
/// and stops with `PlayerStuck` where the game kept it from going on or lost what had been earned.
class Playthrough {
public:
    /// Logs a line for every level when on.
    bool isTalkative = false;

    Playthrough();

    /// Returns what the child has earned by the end.
    Ledger Play();

    /// The errors that the game logged, all of which count as faults.
    std::vector<std::string> TakeErrors() { return game_.TakeErrors(); }

private:
    void Start(std::string_view language);
    void Relaunch(bool crashes);
    void PlayLevel(std::string_view building, std::string_view level);
    /// Returns the level's scene.
    std::string EnterLevel(std::string_view building);
    void PlayLesson(SubLevel& lesson);
    void PlayOnBoard(SubLevel& lesson);
    void WatchWalkThrough();
    void BuyUpgrades();
    bool BuyOne();

    void OpenGrid(std::string_view lesson);
    void TapWhenFree(std::string_view path);
    void Arrive(std::string_view scene);
    void SendNarratorsAway();

    ChessPlayer game_;
    int launches_ = 0;
};

}  // namespace quillaby
