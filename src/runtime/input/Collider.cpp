/*
 * Finds which colliders lie under a point of the world. The point is taken back into each object's
 * own space and tested there, so a turned or scaled object needs no special case.
 */
#include "runtime/input/Collider.h"

#include "runtime/render/Renderer.h"

namespace quillaby {

std::vector<Collider*> Collider::AllAt(Vec2 point) {
    std::vector<Collider*> hits;
    for (Collider* collider : Live()) {
        if (collider->takesPointer && collider->Contains(point)) hits.push_back(collider);
    }
    // FrontMostAt relies on this order, taking the first hit.
    std::sort(hits.begin(), hits.end(),
              [](const Collider* one, const Collider* other) { return other->Object().IsBehind(one->Object()); });
    return hits;
}

SceneObject* Collider::FrontMostAt(Vec2 point) {
    const auto hits = AllAt(point);
    return hits.empty() ? nullptr : &hits.front()->Object();
}

Rect Collider::LocalBounds() const {
    if (area) return *area;
    const auto* renderer = Object().FindRenderer();
    return renderer ? renderer->LocalBounds() : Rect{};
}

Rect Collider::Bounds() const {
    return Object().Transform()(LocalBounds());
}

bool Collider::Contains(Vec2 point) const {
    const Affine transform = Object().Transform();
    const Rect bounds = LocalBounds();
    // A flattened transform has no inverse, and an empty area would make the ellipse test divide
    // by zero.
    if (transform.Determinant() == 0 || bounds.Width() <= 0 || bounds.Height() <= 0) return false;
    const Vec2 local = transform.Preimage(point);
    // Dividing by the size turns the ellipse into a circle of radius 0.5: in a 4 by 2 area, a
    // point 1 right of the centre lies at 0.25, inside.
    return round ? ((local - bounds.Center()) / bounds.Size()).Length() <= 0.5F : bounds.Contains(local);
}

}  // namespace quillaby
