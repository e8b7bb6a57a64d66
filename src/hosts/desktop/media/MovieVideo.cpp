/*
 * Loads the decoder module and opens a movie in a background task, then plays it against a clock.
 * `CurrentState` drives everything: it collects the opened movie, moves the pictures on and
 * notices the end, so it must be called regularly. `Picture` then copies the current picture, but
 * only when its number or the size has changed.
 */
#include "hosts/desktop/media/MovieVideo.h"

#include <chrono>

#include <dlfcn.h>

#include "hosts/desktop/Handle.h"
#include "hosts/desktop/services/FileAssets.h"
#include "runtime/base/Log.h"

namespace quillaby {
namespace {

/// An object that keeps alive what it depends on, and goes first.
template <class T, class Support>
std::shared_ptr<T> Supported(std::unique_ptr<T> object, Support support) {
    // A pair destroys its second member first, so the object goes before its support. The pointer
    // returned shares ownership of the whole pair.
    const auto both = std::make_shared<std::pair<Support, std::unique_ptr<T>>>(std::move(support), std::move(object));
    return {both, both->second.get()};
}

std::shared_ptr<Movie> OpenMovie(const std::filesystem::path& file) {
    const std::filesystem::path moduleFile =
        FileAssets::ProgramFolder().parent_path() / "lib" / QUILLABY_DECODER_MODULE;
    Handle<void, dlclose> decoder(dlopen(moduleFile.c_str(), RTLD_LAZY | RTLD_LOCAL));
    void* entry = decoder ? dlsym(decoder.get(), "QuillabyOpenMovie") : nullptr;
    if (!entry) throw std::runtime_error(dlerror());

    std::unique_ptr<Movie> movie;
    reinterpret_cast<decltype(&QuillabyOpenMovie)>(entry)(file.c_str(), movie);
    // The movie's code lives in the module, which must stay loaded until the movie has been
    // destroyed.
    return Supported(std::move(movie), std::move(decoder));
}

double WallClock() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

MovieVideo::MovieVideo(Speaker& speaker, const std::filesystem::path& file) : MovieVideo(file, WallClock) {
    speaker_ = &speaker;
}

MovieVideo::MovieVideo(const std::filesystem::path& file, Clock clock)
    : clock_(std::move(clock)), opening_(std::async(std::launch::async, OpenMovie, file)) {}

Video::State MovieVideo::CurrentState() {
    try {
        Update();
    } catch (const std::exception& trouble) {
        // An exception from the background task is thrown again by `opening_.get()` and ends up
        // here.
        Log::Warning("Cannot play the video: {}", trouble.what());
        state_ = State::Failed;
    }
    return state_;
}

void MovieVideo::Update() {
    // Waiting for zero seconds only asks whether the task is done, and does not hold up the
    // caller.
    if (state_ == State::Loading && opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        movie_ = opening_.get();
        state_ = State::Ready;
    }
    if (state_ != State::Playing) return;
    const double played = clock_() - start_;
    if (movie_->AdvanceTo(played)) ++pictureNumber_;
    if (movie_->IsOverAt(played)) state_ = State::Ended;
}

void MovieVideo::Play(std::optional<int> audioTrack, float volume) {
    if (!movie_) return;
    // A movie that is only just ready already stands at its start.
    if (state_ != State::Ready) movie_->Rewind();
    voice_.reset();
    if (audioTrack && speaker_) {
        // The sound stream keeps the movie, and through it the module, alive for as long as it
        // exists itself.
        voice_ = speaker_->Play(
            [movie = movie_, audioTrack] { return Supported(movie->OpenAudio(*audioTrack), movie); }, volume);
    }
    // Taken after the sound has been requested, so the time spent on that call does not count as
    // played.
    start_ = clock_();
    state_ = State::Playing;
}

std::shared_ptr<const Bitmap> MovieVideo::Picture(int width, int height) {
    // Until the first picture has been taken there is nothing to copy.
    if (pictureNumber_ == 0) return nullptr;
    const bool resized = !picture_ || picture_->Box() != PixelBox{0, 0, width, height};
    if (resized) picture_ = std::make_shared<Bitmap>(width, height);
    // At an unchanged size the same bitmap is written over, so pointers from earlier calls show
    // the new picture too.
    if (resized || copiedNumber_ != pictureNumber_) movie_->CopyPicture(picture_->Row(0), width, height);
    copiedNumber_ = pictureNumber_;
    return picture_;
}

}  // namespace quillaby
