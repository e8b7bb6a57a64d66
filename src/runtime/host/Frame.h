#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "runtime/base/Color.h"
#include "runtime/base/Geometry.h"
#include "runtime/host/Typography.h"

namespace quillaby {

class Video;

/// What the art build tells about a picture, whose drawing is the asset "art/" + path + ".svg". It lasts for the run.
struct SpriteInfo {
    std::string path;
    Vec2 size;   ///< In world units.
    Vec2 pivot;  ///< In world units from the top-left corner, downward.
    std::map<std::string, Vec2, std::less<>> anchors;
};

// Every transform below leads to window pixels, counted from the top-left corner.

/// The picture fills the unit square, with its top-left corner at (0, 0), and is multiplied by the tint. In a clear
/// tint it shows nothing, and a painter may get the picture ready for later.
struct SpriteDraw {
    const SpriteInfo* sprite = nullptr;
    Affine transform;
    Color tint;

    bool operator==(const SpriteDraw&) const = default;
};

/// One line, in ems and downward, with the left end of its baseline at (0, 0).
struct TextDraw {
    std::string text;
    FontWeight weight = FontWeight::Regular;
    TextDirection direction = TextDirection::LeftToRight;
    Affine transform;
    Color color;
    Color outlineColor;
    float outlineWidth = 0;  ///< How far the outline reaches beyond the letters, in ems.

    bool operator==(const TextDraw&) const = default;
};

/// A rectangle of one colour.
struct BoxDraw {
    Rect pixels;
    Color color;

    bool operator==(const BoxDraw&) const = default;
};

struct VideoDraw {
    Video* video = nullptr;
    int pictureNumber = 0;
    Rect pixels;

    bool operator==(const VideoDraw&) const = default;
};

using Draw = std::variant<SpriteDraw, TextDraw, BoxDraw, VideoDraw>;

/// Everything on the screen, back to front. The first draw covers the whole window.
using Frame = std::vector<Draw>;

}  // namespace quillaby
