#pragma once

#include "runtime/base/Color.h"
#include "runtime/host/Frame.h"
#include "runtime/scene/SceneObject.h"

namespace quillaby {

/// The look of an object, which has at most one. Disabling it hides the object without deactivating it.
class Renderer : public Component {
public:
    Color color;

    Renderer* AsRenderer() final { return this; }

    virtual Rect LocalBounds() const = 0;
    Rect Bounds() const { return Object().Transform()(LocalBounds()); }

    /// Appends what is to be seen. `toPixels` leads there from the object's own space.
    virtual void AddTo(Frame& frame, const Affine& toPixels, float opacity) const = 0;

    /// Appends, in a clear tint, the pictures that it may show next instead.
    virtual void AddLooksTo(Frame& /*frame*/, const Affine& /*toPixels*/) const {}
};

}  // namespace quillaby
