#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "hosts/desktop/media/SoundStream.h"
#include "runtime/host/Media.h"

namespace quillaby {

/// Plays streams through OpenAL. The device is opened and every stream decoded on a thread of its own, so sound never
/// holds up a frame, nor a slow frame the music. Without a device it stays silent. The thread wakes only while a stream
/// is decoded, or when a voice changes or goes, and the device's mixer rests while nothing plays or all is paused.
class Speaker {
public:
    /// Called on the speaker's thread; what it throws is logged.
    using Opener = std::function<std::shared_ptr<SoundStream>()>;

    Speaker();

    std::unique_ptr<Voice> Play(Opener open, float volume);

private:
    struct Controls;
    struct Mailbox;
    class Remote;
    class Playback;

    struct Order {
        Opener open;
        std::weak_ptr<const Controls> controls;  ///< They expire with the voice.
    };

    void Work(const std::stop_token& stop);
    /// Waits for orders or a change to a voice, or until patience runs out.
    std::vector<Order> AwaitOrders(const std::stop_token& stop, std::chrono::milliseconds patience);

    /// Shared with the voices, which may outlive the speaker.
    std::shared_ptr<Mailbox> mailbox_;
    std::jthread thread_{[this](const std::stop_token& stop) { Work(stop); }};
};

}  // namespace quillaby
