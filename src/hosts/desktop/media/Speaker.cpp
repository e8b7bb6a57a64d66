#include "hosts/desktop/media/Speaker.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <list>
#include <mutex>
#include <utility>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <alsa/asoundlib.h>
#include <spdlog/spdlog.h>

#include "hosts/desktop/Handle.h"

namespace quillaby {
namespace {

/// The default sound device, if there is one, as OpenAL's current context.
class SoundDevice {
public:
    SoundDevice() {
        snd_lib_error_set_handler(&StayQuiet);
        device_.reset(alcOpenDevice(nullptr));
        // Every sound of the game has this rate, which then needs no resampling.
        const std::array<ALCint, 3> attributes{ALC_FREQUENCY, 48'000, 0};
        if (device_) context_.reset(alcCreateContext(device_.get(), attributes.data()));
        if (context_) alcMakeContextCurrent(context_.get());
        if (context_ && alcIsExtensionPresent(device_.get(), "ALC_SOFT_pause_device") == ALC_TRUE) {
            pause_ = reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(device_.get(), "alcDevicePauseSOFT"));
            resume_ = reinterpret_cast<LPALCDEVICERESUMESOFT>(alcGetProcAddress(device_.get(), "alcDeviceResumeSOFT"));
        }
    }
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice() { alcMakeContextCurrent(nullptr); }

    bool IsOpen() const { return context_ != nullptr; }
    bool IsResting() const { return resting_; }

    /// A mixer that mixes silence costs as much as one that plays, where the device can pause.
    void Rest(bool resting) {
        if (resting == resting_ || !pause_ || !resume_) return;
        resting_ = resting;
        (resting ? pause_ : resume_)(device_.get());
    }

private:
    /// On a machine without a sound card, ALSA would fill the terminal with its complaints.
    static void StayQuiet(const char*, int, const char*, int, const char*, ...) {}

    Handle<ALCdevice, alcCloseDevice> device_;
    Handle<ALCcontext, alcDestroyContext> context_;
    LPALCDEVICEPAUSESOFT pause_ = nullptr;
    LPALCDEVICERESUMESOFT resume_ = nullptr;
    bool resting_ = false;
};

}  // namespace

struct Speaker::Controls {
    std::atomic<float> volume = 1;
    std::atomic<bool> paused = false;
};

struct Speaker::Mailbox {
    std::mutex mutex;
    std::condition_variable_any delivered;
    std::vector<Order> orders;
    bool changed = false;  ///< A voice's volume or pause changed, or a voice went.

    void Ring() {
        const std::lock_guard lock(mutex);
        changed = true;
        delivered.notify_one();
    }
};

class Speaker::Remote : public Voice {
public:
    explicit Remote(std::shared_ptr<Mailbox> mailbox) : mailbox_(std::move(mailbox)) {}
    Remote(const Remote&) = delete;
    Remote& operator=(const Remote&) = delete;
    /// The controls expire first, so that the speaker finds them gone when it wakes.
    ~Remote() override {
        controls.reset();
        mailbox_->Ring();
    }

    void SetVolume(float volume) override {
        if (controls->volume.exchange(volume) != volume) mailbox_->Ring();
    }
    void SetPaused(bool paused) override {
        if (controls->paused.exchange(paused) != paused) mailbox_->Ring();
    }

    std::shared_ptr<Controls> controls = std::make_shared<Controls>();

private:
    std::shared_ptr<Mailbox> mailbox_;
};

/// An OpenAL source, with a queue of buffers that is kept full from a stream.
class Speaker::Playback {
public:
    explicit Playback(const Order& order) : stream_(order.open()), controls_(order.controls) {
        alGetError();
        alGenSources(1, &source_);
        if (alGetError() != AL_NO_ERROR) throw std::runtime_error("Too many sounds at once");
        alGenBuffers(BUFFER_COUNT, buffers_.data());
        if (const std::optional<std::vector<std::int16_t>> whole = stream_->WholeLoop()) {
            Fill(buffers_.front(), *whole);
            alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffers_.front()));
            alSourcei(source_, AL_LOOPING, AL_TRUE);
            stream_.reset();  // It has nothing more to give, and its file closes.
        } else {
            idle_.assign(buffers_.begin(), buffers_.end());
        }
    }
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;
    ~Playback() {
        alDeleteSources(1, &source_);
        alDeleteBuffers(BUFFER_COUNT, buffers_.data());
    }

    /// Returns false once it has played out or its voice is gone.
    bool Tend() {
        const auto controls = controls_.lock();
        if (!controls) return false;
        const bool playing = Ask(AL_SOURCE_STATE) == AL_PLAYING;
        Refill();
        // The mixer works a source out afresh whenever anything of it is set.
        const float gain = std::max(controls->volume.load(), 0.0F);
        if (gain != gain_) alSourcef(source_, AL_GAIN, gain_ = gain);
        if (controls->paused) {
            alSourcePause(source_);
        } else if (!playing) {
            alSourcePlay(source_);
        }
        return !stream_ || idle_.size() < buffers_.size();
    }

    /// Paused, or its voice gone.
    bool IsHeld() const {
        const auto controls = controls_.lock();
        return !controls || controls->paused;
    }

    /// A held loop plays on by itself; a stream needs more sound soon, and ends by itself. A paused one needs none.
    bool IsDecoding() const { return stream_ != nullptr && !IsHeld(); }

private:
    /// Four reads queued, of which one or two have played by the time the thread wakes to refill them.
    static constexpr int BUFFER_COUNT = 4;

    ALint Ask(ALenum property) const {
        ALint value = 0;
        alGetSourcei(source_, property, &value);
        return value;
    }

    void Refill() {
        if (!stream_) return;
        for (int played = Ask(AL_BUFFERS_PROCESSED); played > 0; --played) {
            alSourceUnqueueBuffers(source_, 1, &idle_.emplace_back());
        }
        for (; !idle_.empty(); idle_.pop_back()) {
            const std::vector<std::int16_t> samples = stream_->Read();
            if (samples.empty()) return;
            Fill(idle_.back(), samples);
            alSourceQueueBuffers(source_, 1, &idle_.back());
        }
    }

    void Fill(ALuint buffer, const std::vector<std::int16_t>& samples) const {
        alBufferData(buffer, stream_->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), stream_->SampleRate());
    }

    std::shared_ptr<SoundStream> stream_;  ///< None once the whole of a loop is in a buffer.
    std::weak_ptr<const Controls> controls_;
    ALuint source_ = 0;
    float gain_ = 1;  // as a new source has it
    std::array<ALuint, BUFFER_COUNT> buffers_{};
    std::vector<ALuint> idle_;
};

namespace {

/// How long the thread sleeps while a stream plays: a little more than a read's worth, with two more queued.
constexpr std::chrono::milliseconds REFILLING{1000 / SoundStream::READS_A_SECOND + 50};

}  // namespace

Speaker::Speaker() : mailbox_(std::make_shared<Mailbox>()) {}

std::unique_ptr<Voice> Speaker::Play(Opener open, float volume) {
    auto voice = std::make_unique<Remote>(mailbox_);
    voice->SetVolume(volume);
    const std::lock_guard lock(mailbox_->mutex);
    mailbox_->orders.push_back({std::move(open), voice->controls});
    mailbox_->delivered.notify_one();
    return voice;
}

void Speaker::Work(const std::stop_token& stop) {
    pthread_setname_np(pthread_self(), "speaker");
    SoundDevice device;
    if (!device.IsOpen()) spdlog::debug("There is no sound device");

    std::list<Playback> playbacks;
    while (!stop.stop_requested()) {
        using namespace std::chrono_literals;
        // The device rests a little after the last sound has ended or been paused, as when the sound is switched
        // off, rather than between every two taps.
        const bool silent = std::ranges::all_of(playbacks, &Playback::IsHeld);
        const bool decoding = std::ranges::any_of(playbacks, &Playback::IsDecoding);
        std::vector<Order> orders = AwaitOrders(stop, decoding ? REFILLING : silent && !device.IsResting() ? 2s : 1h);
        // It rests once it has lingered in silence, unless a voice was resumed meanwhile.
        const bool stillSilent = std::ranges::all_of(playbacks, &Playback::IsHeld);
        device.Rest(orders.empty() && silent && stillSilent);
        for (const Order& order : orders) {
            try {
                if (device.IsOpen()) playbacks.emplace_back(order);
            } catch (const std::exception& trouble) {
                spdlog::warn("{}", trouble.what());
            }
        }
        playbacks.remove_if([](Playback& playback) { return !playback.Tend(); });
    }
}

std::vector<Speaker::Order> Speaker::AwaitOrders(const std::stop_token& stop, std::chrono::milliseconds patience) {
    std::unique_lock lock(mailbox_->mutex);
    mailbox_->delivered.wait_for(lock, stop, patience,
                                 [this] { return !mailbox_->orders.empty() || mailbox_->changed; });
    mailbox_->changed = false;
    return std::exchange(mailbox_->orders, {});
}

}  // namespace quillaby
