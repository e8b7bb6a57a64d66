/// Plays the game at random, as a small child would, and stops at the first fault with the seed and step that show it.

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "Monkey.h"

int main(int argc, char** argv) {
    CLI::App app(
        "Plays the game at random on the headless host. It fails on a crash, a logged error, a board that "
        "disagrees with the rules, a screen that no longer answers, a negative wallet or a falling best rate.");
    std::uint32_t seed = 1;
    float minutes = 10;
    app.add_option("--seed", seed, "Chooses the game that is played");
    app.add_option("--minutes", minutes, "Of game time")->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);

    quillaby::Monkey monkey(seed);
    const auto fault = monkey.Play(minutes);
    if (fault) {
        fmt::print(stderr, "monkey: seed {}, step {}: {}\n", seed, fault->step, fault->what);
        return EXIT_FAILURE;
    }
    std::string scenes;
    for (const auto& [scene, steps] : monkey.Scenes()) scenes += fmt::format(" {} {},", scene, steps);
    fmt::print("monkey: seed {} played {} minutes in {} steps, {} sensible moves unfinished:{}\n", seed, minutes,
               monkey.Steps(), monkey.GaveUp(), scenes);
    return EXIT_SUCCESS;
}
