#pragma once

#include <vector>

#include "runtime/render/Renderer.h"

namespace quillaby {

/// Shows a sprite with its pivot on the object, multiplied by `color`.
class SpriteRenderer : public Renderer {
public:
    Sprite sprite;
    /// The pictures that it may be switched to, such as the shapes of a talking mouth. A painter that gets them ready
    /// beforehand need not hold up the frame in which one is first shown.
    std::vector<Sprite> looks;

    Rect LocalBounds() const override { return sprite.Bounds(); }
    void AddTo(Frame& frame, const Affine& toPixels, float opacity) const override;
    void AddLooksTo(Frame& frame, const Affine& toPixels) const override;
};

/// Shows a plain, upright rectangle of `color`: a backdrop, a caret, a selection.
class BoxRenderer : public Renderer {
public:
    Rect area;

    BoxRenderer(Vec2 size, Color fill) : area(Rect::Around({}, size)) { color = fill; }

    Rect LocalBounds() const override { return area; }
    void AddTo(Frame& frame, const Affine& toPixels, float opacity) const override;
};

}  // namespace quillaby
