#include "hosts/desktop/painting/RasterCache.h"

#include <map>

namespace quillaby {
namespace {

/// Bilinear filtering looks good from a slight enlargement down to half the size. A squeezed axis does not count.
bool CanStandIn(Vec2 raster, Vec2 wanted) {
    const float zoom = std::max(wanted.x / raster.x, wanted.y / raster.y);
    return zoom >= 0.5F && zoom <= 1.15F;
}

}  // namespace

void RasterCache::BeginFrame(bool allowStandIns) {
    ++frame_;
    allowStandIns_ = allowStandIns;
    settled_ = true;
}

Raster RasterCache::Find(const std::string& key, Vec2 shown, const Loader& load) {
    auto found = entries_.find(key);
    if (found == entries_.end()) found = entries_.emplace(key, Entry{load(), frame_}).first;
    Entry& entry = found->second;

    const Vec2 scale = Affordable(*entry.artwork, entry.artwork->RasterScale(shown));
    const bool isKept = std::any_of(entry.rasters.begin(), entry.rasters.end(),
                                    [scale](const Kept& kept) { return kept.raster.scale == scale; });
    if (isKept || !allowStandIns_ || entry.firstSeen == frame_ || HasHeld(entry, scale)) return AtScale(entry, scale);
    settled_ = false;
    return StandIn(entry, scale);
}

void RasterCache::EndFrame(std::size_t byteBudget) {
    if (byteCount_ > byteBudget) Trim(byteBudget);
    DrawRasters(undrawn_);
    undrawn_.clear();
}

Vec2 RasterCache::Affordable(const Artwork& artwork, Vec2 scale) {
    const Vec2 size = artwork.Bounds().Size() * scale;
    const float excess =
        std::max({size.x / LONGEST_SIDE, size.y / LONGEST_SIDE, std::sqrt(size.x * size.y / MOST_PIXELS)});
    return excess > 1 ? scale / std::ceil(excess) : scale;
}

/// Tiny rasters count for more than their pixels, or a running counter would leave a million of them behind.
std::size_t RasterCache::Cost(const Raster& raster) {
    constexpr std::size_t UPKEEP = 8192;
    return raster.bitmap->ByteCount() + UPKEEP;
}

bool RasterCache::HasHeld(Entry& entry, Vec2 scale) const {
    std::erase_if(entry.wishes, [this](const Wish& wish) { return wish.last < frame_ - 1; });
    for (Wish& wish : entry.wishes) {
        if (wish.scale != scale) continue;
        wish.last = frame_;
        return frame_ - wish.first >= FRAMES_TO_SETTLE;
    }
    entry.wishes.push_back({scale, frame_, frame_});
    return false;
}

Raster RasterCache::StandIn(Entry& entry, Vec2 scale) {
    const auto distance = [scale](Vec2 other) { return (other / scale - Vec2{1, 1}).Length(); };
    const Vec2* best = nullptr;
    for (const Kept& kept : entry.rasters) {
        const Vec2& candidate = kept.raster.scale;
        if (CanStandIn(candidate, scale) && (!best || distance(candidate) < distance(*best))) best = &candidate;
    }
    constexpr float HEADROOM = 1.3F;  // Whatever keeps growing needs few rasters on its way.
    return AtScale(entry, best ? *best : Affordable(*entry.artwork, entry.artwork->RasterScale(scale * HEADROOM)));
}

Raster RasterCache::AtScale(Entry& entry, Vec2 scale) {
    for (Kept& kept : entry.rasters) {
        if (kept.raster.scale != scale) continue;
        kept.lastUsed = frame_;
        return kept.raster;
    }
    const Raster& raster = undrawn_.emplace_back(entry.artwork, scale);
    entry.rasters.push_back({raster, frame_});
    byteCount_ += Cost(raster);
    ++rastersMade_;
    return raster;
}

/// A raster that the screen still shows counts as used in this frame, although a frame that showed it again in the
/// same place did not look for it.
void RasterCache::Trim(std::size_t byteBudget) {
    for (auto& [key, entry] : entries_) {
        for (Kept& kept : entry.rasters) {
            if (kept.raster.bitmap.use_count() > 1) kept.lastUsed = frame_;
        }
    }
    std::map<std::int64_t, std::size_t> costByLastUse;
    for (const auto& [key, entry] : entries_) {
        for (const Kept& kept : entry.rasters) costByLastUse[kept.lastUsed] += Cost(kept.raster);
    }
    std::int64_t dropUpTo = 0;
    for (const auto& [lastUsed, cost] : costByLastUse) {
        if (byteCount_ <= byteBudget || lastUsed == frame_) break;
        byteCount_ -= cost;
        dropUpTo = lastUsed;
    }
    for (auto& [key, entry] : entries_) {
        std::erase_if(entry.rasters, [dropUpTo](const Kept& kept) { return kept.lastUsed <= dropUpTo; });
    }
    std::erase_if(entries_, [](const auto& entry) { return entry.second.rasters.empty(); });
}

}  // namespace quillaby
