#pragma once

#include <vector>

#include "runtime/base/PerRun.h"
#include "runtime/input/Collider.h"
#include "runtime/physics/Body.h"

namespace quillaby {

/// Moves the bodies, and tells objects when their colliders' rectangles begin and cease to touch.
class Physics {
public:
    static Physics& Instance() { return PerRun<Physics>(); }

    void Step();

private:
    static constexpr float GRAVITY = 9.81F;

    /// The gap within which solids still touch, so that one resting on a moving support stays in contact.
    static constexpr float SKIN = 0.03F;

    struct Touch {
        Ref<Collider> one;
        Ref<Collider> other;
        bool solid = false;

        bool operator==(const Touch& touch) const {
            return (one == touch.one && other == touch.other) || (one == touch.other && other == touch.one);
        }
    };

    static void Fall(Body& body);
    static void RestOnSolids(Body& body, const Collider& collider);
    static std::vector<Touch> FindTouches();
    static void Announce(const Touch& touch, void (Component::*notice)(SceneObject&));

    std::vector<Touch> touches_;
};

}  // namespace quillaby
