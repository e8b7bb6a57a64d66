#pragma once

#include <filesystem>
#include <functional>
#include <future>

#include "hosts/desktop/media/Movie.h"
#include "hosts/desktop/media/Speaker.h"
#include "hosts/desktop/painting/PaintedVideo.h"

namespace quillaby {

/// Opens a movie in the background, and plays it by the wall clock so that it keeps up with its sound.
class MovieVideo : public PaintedVideo {
public:
    /// Seconds from a moment that does not move.
    using Clock = std::function<double()>;

    MovieVideo(Speaker& speaker, const std::filesystem::path& file);

    /// Plays it silently by another clock, such as a headless device's, on which a minute may pass in a moment.
    MovieVideo(const std::filesystem::path& file, Clock clock);

    State CurrentState() override;
    int AudioTrackCount() const override { return movie_ ? movie_->AudioTrackCount() : 0; }
    float Aspect() const override { return movie_ ? movie_->Aspect() : 1; }
    void Play(std::optional<int> audioTrack, float volume) override;
    int PictureNumber() const override { return pictureNumber_; }
    std::shared_ptr<const Bitmap> Picture(int width, int height) override;

private:
    void Update();

    Speaker* speaker_ = nullptr;
    Clock clock_;
    std::future<std::shared_ptr<Movie>> opening_;
    std::shared_ptr<Movie> movie_;
    std::unique_ptr<Voice> voice_;
    State state_ = State::Loading;
    double start_ = 0;
    int pictureNumber_ = 0;
    int copiedNumber_ = 0;
    std::shared_ptr<const Bitmap> picture_;
};

}  // namespace quillaby
