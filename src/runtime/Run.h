#pragma once

#include <cstdint>

#include "runtime/base/PerRun.h"
#include "runtime/host/Frame.h"
#include "runtime/host/Host.h"
#include "runtime/host/InputEvent.h"
#include "runtime/render/FrameComposer.h"

namespace quillaby {

/// One run of the game, from launch to quit, as its host drives it. Everything that the game makes dies with it.
class Run {
public:
    /// The same seed and the same input give the same game.
    Run(const Host& host, std::uint32_t seed);

    /// Queues input for the next steps.
    void Post(InputEvent event);

    /// Lets a sixtieth of a second pass.
    void Step();

    /// Takes as many steps as have come due in so many seconds of real time, but never races to catch up after a stall,
    /// and returns how many it took.
    int Advance(double seconds);

    /// What is on the screen now. It stays valid until the next step.
    Frame Draw(Reach reach = Reach::View);

    /// Tells every component that the game may end now, and stores the preferences. A page that is hidden and then
    /// shown again goes on afterwards.
    void Quit();

    /// For code outside the run that reaches into it, such as a test with two of them.
    void MakeCurrent() { state_.MakeCurrent(); }

private:
    RunState state_;
    double unspent_ = 0;
};

}  // namespace quillaby
