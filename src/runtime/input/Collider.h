#pragma once

#include <optional>
#include <vector>

#include "runtime/base/Geometry.h"
#include "runtime/scene/Rostered.h"

namespace quillaby {

/// What a collider is to falling bodies.
enum class Contact { None, Trigger, Solid };

/// The shape in which an object takes the pointer, and keeps it from what lies behind.
class Collider : public Rostered<Collider> {
public:
    /// In the object's own space. While unset it is the rectangle of whatever the object shows.
    std::optional<Rect> area;
    bool round = false;  ///< The pointer counts only inside the ellipse in the area.
    bool takesPointer = true;
    Contact contact = Contact::None;

    /// The live colliders that take the pointer at a point of the world, front-most first.
    static std::vector<Collider*> AllAt(Vec2 point);

    /// The object that would get a press at a point of the world, or null.
    static SceneObject* FrontMostAt(Vec2 point);

    Rect LocalBounds() const;
    Rect Bounds() const;
    bool Contains(Vec2 point) const;
};

}  // namespace quillaby
