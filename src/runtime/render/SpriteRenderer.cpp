#include "runtime/render/SpriteRenderer.h"

namespace quillaby {

void SpriteRenderer::AddTo(Frame& frame, const Affine& toPixels, float opacity) const {
    if (!sprite) return;
    const Rect bounds = sprite.Bounds();
    const Affine fromUnitSquare = Affine::Of({bounds.min.x, bounds.max.y}, {bounds.Width(), -bounds.Height()});
    frame.emplace_back(SpriteDraw{sprite.Info(), toPixels * fromUnitSquare, color.Faded(opacity)});
}

void BoxRenderer::AddTo(Frame& frame, const Affine& toPixels, float opacity) const {
    frame.emplace_back(BoxDraw{toPixels(area), color.Faded(opacity)});
}

}  // namespace quillaby
