/*
 * Builds the host from the command line and runs the game until the window closes or an ending
 * signal arrives. Each turn of the loop draws, sleeps until the next frame is due, posts the input
 * that came, polls the network and advances the run by the seconds that the pacer returned. The
 * steps of that advance are handed to the next drawing. The run quits before the network drains,
 * so that requests sent at quit still get their time to leave.
 */
#include "hosts/desktop/program/DesktopHost.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <utility>

#include <malloc.h>

#include "runtime/base/Log.h"

namespace quillaby {

int DesktopHost::Main(int count, const char* const* arguments, std::string_view usualScene, Launcher launch) try {
    // Large bitmaps go back to the system as soon as they are freed, and threads do not hoard memory of their own.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    mallopt(M_ARENA_MAX, 4);
    setenv("ALSOFT_LOGLEVEL", "0", 0);  // A machine without a loudspeaker is nothing to complain about.

    if (const auto options = Options::Parse(count, arguments, usualScene)) {
        DesktopHost(*options).Play(launch, options->scene);
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "quillaby: {}\n", error.what());
    return EXIT_FAILURE;
}

// Members are built in the order of the header, the pacer first, so that threads started by later
// members inherit its signal block.
DesktopHost::DesktopHost(const Options& options) : device_(options), window_(assets_, options.size) {}

void DesktopHost::Play(Launcher launch, std::string_view scene) {
    Run run(host_, std::random_device()());
    launch(scene);
    run.Step();
    try {
        Loop(run);
    } catch (const std::exception&) {
        run.Quit();
        throw;
    }
    run.Quit();
    network_.Drain(FAREWELL);
}

void DesktopHost::Loop(Run& run) {
    const int input = window_.InputSource();
    int steps = 1;
    for (bool touched = true; !window_.IsClosed();) {
        const Pacer::Change change = window_.IsMinimized() ? Pacer::Change::NONE : Show(run, steps);
        // Input outranks what the drawing reported, and the first turn counts as touched. A
        // minimised window reports no change, so without input the pacer soon rests.
        const std::optional<double> seconds = pacer_.Sleep(touched ? Pacer::Change::LIVELY : change, input);
        if (!seconds) return;
        std::vector<InputEvent> events = window_.TakeInput();
        touched = !events.empty();
        for (InputEvent& event : events) run.Post(std::move(event));
        network_.Poll();
        steps = run.Advance(*seconds);
    }
}

Pacer::Change DesktopHost::Show(Run& run, int steps) {
    std::vector<PixelBox> changed = painter_.PaintForTheEye(run.Draw(), window_.Size(), steps);
    const bool painted = !changed.empty();
    window_.Present(painter_.Pixels(), std::move(changed));
    if (!std::exchange(shown_, true)) Log::Debug("The first picture is on the screen");
    window_.SetNotice(preferences_.IsFailing() ? "progress cannot be saved" : "");
    if (painter_.IsCreeping()) return Pacer::Change::SLOW;
    return painted ? Pacer::Change::LIVELY : Pacer::Change::NONE;
}

}  // namespace quillaby
