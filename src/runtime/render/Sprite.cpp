/*
 * Lookups go to a catalogue, filled from the manifest when it is made, and a Sprite holds just a
 * pointer to its entry. The pointer holds as long as the catalogue does, since a std::map does not
 * move its entries.
 */
#include "runtime/render/Sprite.h"

#include <stdexcept>

#include "runtime/base/Json.h"
#include "runtime/host/Frame.h"
#include "runtime/scene/Resources.h"

namespace quillaby {
namespace {

struct ManifestEntry {
    using Point = std::vector<float>;

    Point size;
    Point pivot;
    std::map<std::string, Point, std::less<>> anchors;

    void Fields(JsonFields& field) {
        field("size", size);
        field("pivot", pivot);
        field("anchors", anchors);
    }
};

/// Every picture of the art build, by path.
struct SpriteCatalogue {
    std::map<std::string, SpriteInfo, std::less<>> sprites;

    SpriteCatalogue() {
        using Manifest = std::map<std::string, ManifestEntry, std::less<>>;
        // A point with fewer than two numbers throws here, which ends the building of the
        // catalogue.
        const auto toVector = [](const ManifestEntry::Point& point) { return Vec2{point.at(0), point.at(1)}; };
        for (const auto& [path, entry] : Json::FromText<Manifest>(Resources::RequireText("art/manifest.json"))) {
            SpriteInfo& info = sprites[path] = {path, toVector(entry.size), toVector(entry.pivot), {}};
            for (const auto& [name, point] : entry.anchors) info.anchors[name] = toVector(point);
        }
    }
};

}  // namespace

Sprite::Sprite(const std::string& path) : Sprite(Find(path)) {
    if (!info_) Log::Error("There is no sprite \"{}\"", path);
}

Sprite Sprite::Find(std::string_view path) {
    const auto& sprites = PerRun<SpriteCatalogue>().sprites;
    Sprite sprite;
    // A miss leaves the pointer null, and the constructor from a path turns that into an error in
    // the log.
    if (const auto entry = sprites.find(path); entry != sprites.end()) sprite.info_ = &entry->second;
    return sprite;
}

std::string Sprite::Path() const {
    return info_ ? info_->path : std::string();
}

Rect Sprite::Bounds() const {
    if (!info_) return {};
    // The pivot counts from the top left with y down, while the result has y up: a size of 4 by 2
    // and a pivot of (1, 0.5) give (-1, -1.5) to (3, 0.5).
    const Vec2 bottomLeft{-info_->pivot.x, info_->pivot.y - info_->size.y};
    return {bottomLeft, bottomLeft + info_->size};
}

Vec2 Sprite::Anchor(std::string_view name) const {
    if (!info_ || !info_->anchors.contains(name)) {
        throw std::invalid_argument(fmt::format("The sprite \"{}\" has no anchor \"{}\"", Path(), name));
    }
    return info_->anchors.find(name)->second;
}

}  // namespace quillaby
