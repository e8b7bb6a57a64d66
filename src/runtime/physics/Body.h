#pragma once

#include "runtime/base/Geometry.h"
#include "runtime/scene/Rostered.h"

namespace quillaby {

/// Lets its object fall. Bodies never rotate, and a solid one comes to rest on top of solid colliders.
class Body : public Rostered<Body> {
public:
    float gravityScale = 1;
    Vec2 velocity;
};

}  // namespace quillaby
