/*
 * The renderers append draws already placed in pixels and tinted by the faded colour; looks get a
 * clear tint instead.
 */
#include "runtime/render/SpriteRenderer.h"

namespace quillaby {
namespace {

void AddSprite(Frame& frame, const Sprite& sprite, const Affine& toPixels, Color tint) {
    if (!sprite) return;
    const Rect bounds = sprite.Bounds();
    // Leads from a unit square with y down to the picture: (0, 0) becomes its top left corner and
    // (1, 1) its bottom right.
    const Affine fromUnitSquare = Affine::Of({bounds.min.x, bounds.max.y}, {bounds.Width(), -bounds.Height()});
    frame.emplace_back(SpriteDraw{sprite.Info(), toPixels * fromUnitSquare, tint});
}

}  // namespace

void SpriteRenderer::AddTo(Frame& frame, const Affine& toPixels, float opacity) const {
    AddSprite(frame, sprite, toPixels, color.Faded(opacity));
}

void SpriteRenderer::AddLooksTo(Frame& frame, const Affine& toPixels) const {
    // An empty look is skipped by AddSprite.
    for (const Sprite& look : looks) AddSprite(frame, look, toPixels, Color::Clear());
}

void BoxRenderer::AddTo(Frame& frame, const Affine& toPixels, float opacity) const {
    frame.emplace_back(BoxDraw{toPixels(area), color.Faded(opacity)});
}

}  // namespace quillaby
