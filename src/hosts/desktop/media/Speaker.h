#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "hosts/desktop/media/SoundStream.h"
#include "runtime/host/Media.h"

namespace quillaby {

/// Plays streams through OpenAL. The device is opened and every stream decoded on a thread of its own, so sound never
/// holds up a frame, nor a slow frame the music. Without a device it stays silent.
class Speaker {
public:
    /// Called on the speaker's thread; what it throws is logged.
    using Opener = std::function<std::shared_ptr<SoundStream>()>;

    std::unique_ptr<Voice> Play(Opener open, float volume);

private:
    struct Controls;
    class Remote;
    class Playback;

    struct Order {
        Opener open;
        std::weak_ptr<const Controls> controls;  ///< They expire with the voice.
    };

    void Work(const std::stop_token& stop);
    std::vector<Order> AwaitOrders(const std::stop_token& stop, bool playing);

    std::mutex mutex_;
    std::condition_variable_any ordered_;
    std::vector<Order> orders_;
    std::jthread thread_{[this](const std::stop_token& stop) { Work(stop); }};
};

}  // namespace quillaby
