/*
 * Ties the host to the game: input is queued, time is cut into fixed steps, and frames are drawn
 * on request. Each entry point that touches the game first makes this run's state current, because
 * the singletons are looked up per run.
 */
#include "runtime/Run.h"

#include <algorithm>

#include "runtime/base/Random.h"
#include "runtime/input/Input.h"
#include "runtime/physics/Physics.h"
#include "runtime/render/Camera.h"
#include "runtime/render/FrameComposer.h"
#include "runtime/scene/Clock.h"
#include "runtime/scene/Scheduler.h"
#include "runtime/scene/World.h"

namespace quillaby {

// Throws `std::bad_optional_access` if no host has been stored for the current run.
const Host& Host::Current() {
    return PerRun<std::optional<Host>>().value();
}

Run::Run(const Host& host, std::uint32_t seed) {
    PerRun<std::optional<Host>>().emplace(host);
    // The sink holds a reference to the device, which must therefore outlive the logging.
    Log::SetSink(host.device.Info().logLevel,
                 [&device = host.device](LogLevel level, std::string_view line) { device.WriteLog(level, line); });
    Random::Generator().seed(seed);
    World& world = World::Instance();
    world.SceneUnloaded.Subscribe(world.Top(), [] { Camera::Instance().position = {}; });
}

void Run::Post(InputEvent event) {
    MakeCurrent();
    Input::Instance().Post(std::move(event));
}

void Run::Step() {
    MakeCurrent();
    World& world = World::Instance();
    world.Settle();  // whatever was set in motion from outside, such as the first scene
    Clock::Instance().Tick();
    // Input comes before the updates, so components can react to it in the same step.
    Input::Instance().Deliver();
    world.NotifyAll(&Component::OnUpdate);
    Scheduler::Instance().ResumeDue();
    Physics::Instance().Step();
    world.NotifyAll(&Component::OnLateUpdate);
    world.Settle();
}

int Run::Advance(double seconds) {
    constexpr double STEP = 1.0 / Clock::FRAMES_PER_SECOND;
    constexpr double LONGEST_STALL = 0.25;
    // A display's ticks jitter around the step: taking one a little early keeps to one step for each of them.
    constexpr double EARLY = STEP / 8;
    int steps = 0;
    // A ten-second stall counts as 0.25, about fifteen steps. An early step leaves a small
    // negative remainder, which delays a later one.
    for (unspent_ += std::clamp(seconds, 0.0, LONGEST_STALL); unspent_ >= STEP - EARLY; unspent_ -= STEP, ++steps) {
        Step();
    }
    return steps;
}

Frame Run::Draw(Reach reach) {
    MakeCurrent();
    return ComposeFrame(reach);
}

void Run::Quit() {
    MakeCurrent();
    // Components go first, so that preferences they set now are still flushed.
    World::Instance().NotifyAll(&Component::OnQuit);
    Host::Current().preferences.Flush();
}

}  // namespace quillaby
