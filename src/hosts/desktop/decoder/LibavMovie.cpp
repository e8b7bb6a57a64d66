/*
 * Shows a video file's pictures by keeping one current and one decoded ahead. `AdvanceTo` moves
 * the one ahead into place once its time has come, and `CopyPicture` scales the current one to the
 * size asked for. Sound goes through a `TrackSound` that opens the file again, so that reading it
 * does not move the pictures on.
 */
#include <stdexcept>
#include <utility>

extern "C" {
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include "hosts/desktop/decoder/TrackSound.h"
#include "hosts/desktop/media/Movie.h"

namespace quillaby {
namespace {

class LibavMovie : public Movie {
public:
    explicit LibavMovie(std::string file) : file_(std::move(file)) {
        if (!upcoming_) throw std::runtime_error("the file has no pictures");
        aspect_ = static_cast<float>(upcoming_->width) / static_cast<float>(upcoming_->height);
    }

    int AudioTrackCount() const override { return pictures_.CountOf(AVMEDIA_TYPE_AUDIO); }
    float Aspect() const override { return aspect_; }
    std::unique_ptr<SoundStream> OpenAudio(int track) const override {
        return std::make_unique<TrackSound>(file_, track);
    }

    // The current picture stays until `AdvanceTo` takes the first one again.
    void Rewind() override {
        pictures_.Rewind();
        upcoming_ = pictures_.Next();
    }

    bool AdvanceTo(double seconds) override {
        int taken = 0;
        // With pictures at 0, 0.04, 0.08 and 0.12 seconds, a call for 0.1 takes three: 0.08
        // becomes current and 0.12 waits.
        for (; taken < MOST_AT_ONCE && upcoming_ && pictures_.SecondsOf(*upcoming_) <= seconds; ++taken) {
            current_ = std::exchange(upcoming_, pictures_.Next());
        }
        return taken > 0;
    }

    // The last picture stays up until the file's full length has passed.
    bool IsOverAt(double seconds) const override { return !upcoming_ && seconds >= pictures_.FileSeconds(); }

    /// The scaler writes past the end of a row, so it gets a padded frame of its own.
    void CopyPicture(std::uint32_t* pixels, int width, int height) override {
        // Needs a current picture, so `AdvanceTo` must have returned true at least once before.
        PrepareScaler(width, height);
        const DecodedFrame scaled(av_frame_alloc());
        if (!scaler_ || sws_scale_frame(scaler_.get(), scaled.get(), current_.get()) < 0) return;
        av_image_copy_plane(reinterpret_cast<std::uint8_t*>(pixels), width * 4, scaled->data[0], scaled->linesize[0],
                            width * 4, height);
    }

private:
    /// After a stall the pictures catch up over several frames, and the game keeps answering.
    static constexpr int MOST_AT_ONCE = 4;

    void PrepareScaler(int width, int height) {
        // The library either returns the old context or frees it and makes another, so ownership
        // is released to it first.
        scaler_.reset(sws_getCachedContext(scaler_.release(), current_->width, current_->height,
                                           static_cast<AVPixelFormat>(current_->format), width, height,
                                           AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!scaler_) return;
        // Contrast and saturation are fixed-point numbers with 16 fraction bits, in which 65536 is
        // 1.0.
        constexpr int UNCHANGED = 1 << 16;
        const int* colors = sws_getCoefficients(current_->colorspace);
        sws_setColorspaceDetails(scaler_.get(), colors, current_->color_range == AVCOL_RANGE_JPEG, colors, 1, 0,
                                 UNCHANGED, UNCHANGED);
    }

    // The order of these members matters: the track opens the file by this name, and the first
    // picture is then decoded from the track.
    const std::string file_;
    Track pictures_{file_, AVMEDIA_TYPE_VIDEO, 0};
    DecodedFrame upcoming_ = pictures_.Next();
    DecodedFrame current_;
    float aspect_ = 1;
    Handle<SwsContext, sws_freeContext> scaler_;
};

}  // namespace

void QuillabyOpenMovie(const char* file, std::unique_ptr<Movie>& movie) {
    av_log_set_level(AV_LOG_QUIET);
    movie = std::make_unique<LibavMovie>(file);
}

}  // namespace quillaby
