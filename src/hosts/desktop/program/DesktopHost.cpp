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
    for (bool touched = true; !window_.IsClosed();) {
        const bool changed = !window_.IsMinimized() && Show(run);
        const std::optional<double> seconds = pacer_.Sleep(!changed && !touched, input);
        if (!seconds) return;
        std::vector<InputEvent> events = window_.TakeInput();
        touched = !events.empty();
        for (InputEvent& event : events) run.Post(std::move(event));
        network_.Poll();
        run.Advance(*seconds);
    }
}

bool DesktopHost::Show(Run& run) {
    std::vector<PixelBox> changed = painter_.PaintForTheEye(run.Draw(), window_.Size());
    const bool painted = !changed.empty() || painter_.IsBehind();
    window_.Present(painter_.Pixels(), std::move(changed));
    if (!std::exchange(shown_, true)) Log::Debug("The first picture is on the screen");
    window_.SetNotice(preferences_.IsFailing() ? "progress cannot be saved" : "");
    return painted;
}

}  // namespace quillaby
