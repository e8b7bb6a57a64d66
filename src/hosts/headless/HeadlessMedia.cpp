/*
 * Plays nothing and keeps notes: Play appends an entry to played, and the voice it returns goes on
 * updating that entry. A blank video answers from videoLoad until it is played, and from then on
 * by the device's clock.
 */
#include "hosts/headless/HeadlessMedia.h"

#include <algorithm>

namespace quillaby {

class HeadlessMedia::NotedVoice : public Voice {
public:
    explicit NotedVoice(Playing& note) : note_(note) {}
    ~NotedVoice() override { note_.stopped = true; }

    void SetVolume(float volume) override { note_.volume = volume; }
    void SetPaused(bool paused) override { note_.paused = paused; }

private:
    // Refers into the deque, where adding at the end leaves references to the other entries valid;
    // a vector could move them. An entry must not be removed while its voice lives.
    Playing& note_;
};

class HeadlessMedia::BlankVideo : public Video {
public:
    explicit BlankVideo(HeadlessMedia& media) : media_(media) {}

    State CurrentState() override {
        if (!end_) return media_.videoLoad;
        // Played at 1000 ms, it ends at 1000 + 15 * 1000 = 16000 ms: still playing at 15999, ended
        // at 16000.
        return media_.device_.UnixMilliseconds() < *end_ ? State::Playing : State::Ended;
    }

    void Play(std::optional<int> audioTrack, float /*volume*/) override {
        media_.videoTrackPlayed = audioTrack;
        end_ = media_.device_.UnixMilliseconds() + std::int64_t{VIDEO_SECONDS} * 1000;
    }

    int AudioTrackCount() const override { return media_.videoTracks; }
    float Aspect() const override { return 16.0F / 9; }
    int PictureNumber() const override { return 0; }

private:
    HeadlessMedia& media_;
    std::optional<std::int64_t> end_;
};

const HeadlessMedia::Playing* HeadlessMedia::Last(std::string_view pathPart) const {
    const auto last = std::find_if(played.rbegin(), played.rend(), [pathPart](const Playing& playing) {
        return playing.clip.find(pathPart) != std::string::npos;
    });
    return last == played.rend() ? nullptr : &*last;
}

std::unique_ptr<Voice> HeadlessMedia::Play(std::string_view clip, float volume, bool loop) {
    played.push_back({std::string(clip), volume, loop});
    return std::make_unique<NotedVoice>(played.back());
}

std::unique_ptr<Video> HeadlessMedia::OpenVideo(std::string_view path) {
    if (openVideo) return openVideo(path);
    return std::make_unique<BlankVideo>(*this);
}

}  // namespace quillaby
