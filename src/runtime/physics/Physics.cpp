/*
 * Step lets the bodies fall, lifts solid ones out of what they landed on, and then compares the
 * touches it finds with those of the step before. Whatever is missing gets an exit notice, and
 * after that whatever is new gets an enter notice.
 */
#include "runtime/physics/Physics.h"

#include "runtime/scene/Clock.h"
#include "runtime/scene/SceneObject.h"

namespace quillaby {

void Physics::Step() {
    // The lowest first, so that a stack settles from the ground up.
    std::vector<Body*> bodies = Body::Live();
    std::stable_sort(bodies.begin(), bodies.end(), [](const Body* one, const Body* other) {
        return one->Object().Position().y < other->Object().Position().y;
    });
    for (Body* body : bodies) Fall(*body);

    // Both lists are complete before the first notice goes out, so what a handler moves shows up
    // in the next step.
    const std::vector<Touch> before = std::exchange(touches_, FindTouches());
    for (const Touch& touch : before) {
        if (std::find(touches_.begin(), touches_.end(), touch) != touches_.end()) continue;
        Announce(touch, touch.solid ? &Component::OnCollisionExit : &Component::OnTriggerExit);
    }
    for (const Touch& touch : touches_) {
        if (std::find(before.begin(), before.end(), touch) != before.end()) continue;
        Announce(touch, touch.solid ? &Component::OnCollisionEnter : &Component::OnTriggerEnter);
    }
}

void Physics::Fall(Body& body) {
    body.velocity.y -= GRAVITY * body.gravityScale * Clock::STEP;
    if (body.velocity == Vec2{}) return;
    SceneObject& object = body.Object();
    object.SetPosition(object.Position() + body.velocity * Clock::STEP);
    const auto* collider = object.Find<Collider>();
    if (collider && collider->contact == Contact::Solid) RestOnSolids(body, *collider);
}

void Physics::RestOnSolids(Body& body, const Collider& collider) {
    for (const Collider* support : Collider::Live()) {
        if (support == &collider || support->contact != Contact::Solid) continue;
        // Taken anew for each support, since an earlier one may have raised the body.
        const Rect bounds = collider.Bounds();
        const Rect below = support->Bounds();
        // The sides are drawn in by SKIN, so that brushing a wall does not lift the body onto it;
        // one whose centre is the lower is not lifted either.
        if (!bounds.Grown({-SKIN, 0}).Overlaps(below) || bounds.Center().y < below.Center().y) continue;
        // With the support's top at 2 and the body's bottom at 1.9, it rises by 0.1.
        body.Object().SetPosition(body.Object().Position() + Vec2{0, below.max.y - bounds.min.y});
        body.velocity = {};
    }
}

std::vector<Physics::Touch> Physics::FindTouches() {
    std::vector<Touch> touches;
    for (const Body* body : Body::Live()) {
        auto* collider = body->Object().Find<Collider>();
        if (!collider || !collider->IsLive() || collider->contact == Contact::None) continue;
        const Rect bounds = collider->Bounds();
        for (Collider* other : Collider::Live()) {
            if (other == collider || other->contact == Contact::None) continue;
            const bool solid = collider->contact == Contact::Solid && other->contact == Contact::Solid;
            // Solids are grown upwards and downwards, since a body at rest merely meets its
            // support's edge; triggers must really overlap.
            if (!bounds.Grown(solid ? Vec2{-SKIN, SKIN} : Vec2{}).Overlaps(other->Bounds())) continue;
            const Touch touch{collider, other, solid};
            // Two touching bodies find each other twice, but Touch ignores the order.
            if (std::find(touches.begin(), touches.end(), touch) == touches.end()) touches.push_back(touch);
        }
    }
    return touches;
}

// A contact with something that has been deleted ends without a notice.
void Physics::Announce(const Touch& touch, void (Component::*notice)(SceneObject&)) {
    if (!touch.one || !touch.other) return;
    SceneObject& one = touch.one->Object();
    SceneObject& other = touch.other->Object();
    one.Notify([&](Component& component) { (component.*notice)(other); });
    other.Notify([&](Component& component) { (component.*notice)(one); });
}

}  // namespace quillaby
