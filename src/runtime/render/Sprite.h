#pragma once

#include <string>
#include <string_view>

#include "runtime/base/Geometry.h"

namespace quillaby {

struct SpriteInfo;

/// A picture of the art build, or none. It is a small value that knows the picture's measures without loading it.
class Sprite {
public:
    Sprite() = default;

    /// A path that names no picture is logged as an error and gives none.
    Sprite(const std::string& path);
    Sprite(const char* path) : Sprite(std::string(path)) {}

    /// For a picture that may well not exist.
    static Sprite Find(std::string_view path);

    explicit operator bool() const { return info_ != nullptr; }
    bool operator==(const Sprite&) const = default;

    const SpriteInfo* Info() const { return info_; }
    std::string Path() const;
    Vec2 Size() const { return Bounds().Size(); }

    /// The picture's rectangle around its pivot.
    Rect Bounds() const;

    /// A point that the drawing has named, from the pivot. Throws when there is no such point.
    Vec2 Anchor(std::string_view name) const;

private:
    const SpriteInfo* info_ = nullptr;
};

}  // namespace quillaby
