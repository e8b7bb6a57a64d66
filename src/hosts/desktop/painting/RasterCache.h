#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "hosts/desktop/painting/Raster.h"

namespace quillaby {

/// Keeps artworks as pixels, at the sizes at which they are shown. While a size is changing, a raster of about that
/// size stands in; the exact one is made once the size has held for a few frames.
class RasterCache {
public:
    using Loader = std::function<std::shared_ptr<const Artwork>()>;

    /// A frame that will not be followed by others takes no stand-ins.
    void BeginFrame(bool allowStandIns);

    /// The raster with which to show an artwork at a scale. A new one has its pixels only after `EndFrame`.
    Raster Find(const std::string& key, Vec2 shown, const Loader& load);

    /// Draws the new rasters, and drops those unused for longest until the rest fit the budget.
    void EndFrame(std::size_t byteBudget);

    /// Whether the last frame would look no better if it were painted again.
    bool IsSettled() const { return settled_; }
    std::size_t ByteCount() const { return byteCount_; }
    std::size_t RastersMade() const { return rastersMade_; }

private:
    static constexpr int FRAMES_TO_SETTLE = 8;
    static constexpr float LONGEST_SIDE = 8192;
    static constexpr float MOST_PIXELS = 20e6F;

    struct Kept {
        Raster raster;
        std::int64_t lastUsed = 0;
    };
    /// A scale that has been shown through a stand-in in every frame from `first` to `last`.
    struct Wish {
        Vec2 scale;
        std::int64_t first = 0;
        std::int64_t last = 0;
    };
    struct Entry {
        std::shared_ptr<const Artwork> artwork;
        std::int64_t firstSeen = 0;
        std::vector<Kept> rasters;
        std::vector<Wish> wishes;
    };

    static Vec2 Affordable(const Artwork& artwork, Vec2 scale);
    static std::size_t Cost(const Raster& raster);

    bool HasHeld(Entry& entry, Vec2 scale) const;
    Raster StandIn(Entry& entry, Vec2 scale);
    Raster AtScale(Entry& entry, Vec2 scale);
    void Trim(std::size_t byteBudget);

    std::unordered_map<std::string, Entry> entries_;
    std::vector<Raster> undrawn_;
    std::int64_t frame_ = 0;
    std::size_t byteCount_ = 0;
    std::size_t rastersMade_ = 0;
    bool allowStandIns_ = false;
    bool settled_ = true;
};

}  // namespace quillaby
