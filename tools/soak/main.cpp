/// Plays several devices at once against the development backend through lines that fail, and checks that no
/// progress was lost or counted twice.

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "Soak.h"

// Runs one soak for each seed in turn, prints its figures to standard output and its differences
// to standard error, and goes on to the next seed even when one has differed. Differences alone
// decide the exit status; stuck actions are only reported.
int main(int argc, char** argv) {
    CLI::App app(
        "Plays three devices on the headless host against the development backend, through lines that refuse, fail, "
        "cut, lose, delay and repeat, killing and relaunching them at random; then checks every account.");
    std::uint32_t seed = 1;
    int seeds = 1;
    int actions = 150;
    app.add_option("--seed", seed, "The first seed");
    app.add_option("--seeds", seeds, "How many seeds, one after the other")->check(CLI::PositiveNumber);
    app.add_option("--actions", actions, "Of the three devices together, for each seed")->check(CLI::PositiveNumber);
    // Returns from main at once on a bad option or a request for help, so nothing is played then.
    CLI11_PARSE(app, argc, argv);

    int failed = 0;
    // With --seed 5 and --seeds 3, this plays 5, 6 and 7.
    for (std::uint32_t played = seed; played < seed + static_cast<std::uint32_t>(seeds); ++played) {
        quillaby::Soak soak(played, actions);
        const auto differences = soak.Play();
        // A reference into the soak, valid only within this round of the loop.
        const auto& figures = soak.Counted();
        std::string faults;
        for (const auto& [fault, count] : figures.faults) faults += fmt::format(" {} {},", fault, count);
        fmt::print("soak: seed {}: {} actions, {} rates shown, {} kills, {} quits, {} logins, {} stuck; faults:{}\n",
                   played, figures.actions, figures.solved, figures.kills, figures.quits, figures.logins, figures.stuck,
                   faults);
        for (const std::string& why : figures.whyStuck) fmt::print("soak: seed {}: stuck: {}\n", played, why);
        for (const std::string& difference : differences) fmt::print(stderr, "soak: seed {}: {}\n", played, difference);
        // Counts seeds, not differences: a seed with four differences adds 1.
        failed += differences.empty() ? 0 : 1;
    }
    if (failed > 0) fmt::print(stderr, "soak: {} of {} seeds failed\n", failed, seeds);
    return failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
