/*
 * Allocates a bitmap for each artwork and fills it on several threads. `DrawRasters` cuts the
 * bitmaps into bands of rows, which the threads take from a shared counter, and joins the bands'
 * measurements once all threads are done. Bands of one bitmap share no rows and keep their results
 * to themselves, so the drawing takes no lock.
 */
#include "hosts/desktop/painting/Raster.h"

#include <atomic>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <malloc.h>

#include "runtime/base/Log.h"

namespace quillaby {
namespace {

constexpr int MOST_THREADS = 6;
constexpr int PIXELS_PER_BAND = 250'000;

/// Some rows of a raster: a backdrop is shared out, or it would keep every other thread waiting.
struct Band {
    const Raster* raster = nullptr;
    int top = 0;
    int bottom = 0;
    PixelBox ink;
    bool opaque = false;
    std::string trouble;

    int PixelCount() const { return raster->bitmap->Width() * (bottom - top); }

    // An exception that left a worker thread would end the program, so its message is kept for
    // `DrawRasters` to log.
    void Draw() try {
        const CairoContext pen(cairo_create(SurfaceOver(*raster->bitmap, top, bottom).get()));
        // Comes before the artwork's own scaling, so it counts in pixels. With a corner at y = -3
        // and a band from row 100, the artwork's pixel row 97 lands on the band's first row.
        cairo_translate(pen.get(), -raster->corner.x, -raster->corner.y - static_cast<float>(top));
        raster->artwork->Draw(pen.get(), raster->scale);
        ink = raster->bitmap->MeasureInk(top, bottom);
        opaque = raster->bitmap->MeasureOpaque(top, bottom);
    } catch (const std::exception& exception) {
        trouble = exception.what();
    }
};

std::vector<Band> LargestBandsFirst(std::span<const Raster> rasters, int threads) {
    std::vector<Band> bands;
    for (const Raster& raster : rasters) {
        const int height = raster.bitmap->Height();
        // A bitmap of 1000 by 1000 pixels gets 4 bands if there are as many threads; one under
        // 500,000 pixels stays whole.
        const int count = std::clamp(raster.bitmap->Width() * height / PIXELS_PER_BAND, 1, threads);
        // Each band ends where the next begins, whatever the rounding: 10 rows in 3 bands make
        // 0-3, 3-6 and 6-10.
        for (int band = 0; band < count; ++band)
            bands.push_back({&raster, height * band / count, height * (band + 1) / count});
    }
    // A large band begun last would keep the other threads idle. `DrawRasters` also relies on the
    // largest being in front.
    std::sort(bands.begin(), bands.end(), [](const Band& a, const Band& b) { return a.PixelCount() > b.PixelCount(); });
    return bands;
}

}  // namespace

Raster::Raster(std::shared_ptr<const Artwork> source, Vec2 pixelsPerUnit)
    : artwork(std::move(source)), scale(pixelsPerUnit) {
    const Rect bounds = artwork->Bounds();
    // Rounds outwards to whole pixels: bounds from -0.25 to 1.25 at scale 10 give a corner at -3
    // and a size of 16.
    corner = {std::floor(bounds.min.x * scale.x), std::floor(bounds.min.y * scale.y)};
    const Vec2 size = bounds.max * scale - corner;
    bitmap = std::make_shared<Bitmap>(static_cast<int>(std::ceil(size.x)), static_cast<int>(std::ceil(size.y)));
}

void DrawRasters(std::span<const Raster> rasters) {
    if (rasters.empty()) return;
    // The core count is 0 when it is unknown, hence the lower limit.
    const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, MOST_THREADS);
    std::vector<Band> bands = LargestBandsFirst(rasters, threads);

    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < bands.size(); index = next++) bands[index].Draw();
    };
    // The calling thread draws too, so it needs one worker fewer. There is at least one band here,
    // so the count cannot drop below zero.
    std::vector<std::jthread> workers(std::min<std::size_t>(threads, bands.size()) - 1);
    for (std::jthread& worker : workers) worker = std::jthread(work);
    work();
    // Joins the threads; the bands' results may be read only after this.
    workers.clear();
    if (bands.front().PixelCount() > PIXELS_PER_BAND / 2) malloc_trim(0);  // Parsing large drawings leaves much behind.

    struct Measured {
        PixelBox ink;
        bool opaque = true;
    };
    std::map<Bitmap*, Measured> measured;
    for (const Band& band : bands) {
        // Just one band of a bitmap starts at row 0, so a picture that fails in every band is
        // logged once.
        if (band.top == 0 && !band.trouble.empty()) Log::Error("{}", band.trouble);
        Measured& bitmap = measured[band.raster->bitmap.get()];
        bitmap.ink = bitmap.ink.Joined(band.ink);
        bitmap.opaque = bitmap.opaque && band.opaque;
    }
    for (const auto& [bitmap, each] : measured) {
        bitmap->SetInk(each.ink);
        bitmap->SetOpaque(each.opaque);
    }
}

}  // namespace quillaby
