/// Plays the whole game from an empty store on the headless host, by pointer input alone, and tells how far it got.

#include <chrono>
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "Playthrough.h"

namespace {

constexpr int PUZZLES = 839;
constexpr int BUILDINGS = 10;

}  // namespace

// A fault on the way doesn't end the program: whatever was reached is still counted, the errors
// are still listed and the last line is still printed. Only the exit status tells that something
// went wrong.
int main(int argc, char** argv) {
    CLI::App app(
        "Plays every walk-through, puzzle and upgrade of the game by taps and drags, relaunching it on the way.");
    bool isTalkative = false;
    app.add_flag("--verbose", isTalkative, "Tell how far it has got after every level");
    CLI11_PARSE(app, argc, argv);

    quillaby::Playthrough playthrough;
    playthrough.isTalkative = isTalkative;
    quillaby::Ledger ledger;
    int status = EXIT_SUCCESS;
    try {
        ledger = playthrough.Play();
    } catch (const std::exception& fault) {
        fmt::print(stderr, "playthrough: {}\n", fault.what());
        // The throw left the ledger unassigned, so it is taken now, from the game as it stood when
        // it stopped.
        ledger = quillaby::Ledger::Take();
        status = EXIT_FAILURE;
    }
    for (const std::string& error : playthrough.TakeErrors()) {
        fmt::print(stderr, "playthrough: the game logged: {}\n", error);
        status = EXIT_FAILURE;
    }
    for (const std::string& puzzle : ledger.Unsolved()) fmt::print(stderr, "playthrough: unsolved: {}\n", puzzle);
    // Both counts must match exactly: 838 solved puzzles fail, and so would 840, so the constants
    // have to follow the game's content.
    if (ledger.Solved() != PUZZLES || ledger.Platinum() != BUILDINGS) status = EXIT_FAILURE;
    fmt::print("solved {} of {}, platinum {} of {}\n", ledger.Solved(), PUZZLES, ledger.Platinum(), BUILDINGS);
    return status;
}
