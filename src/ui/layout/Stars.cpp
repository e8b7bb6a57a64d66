/*
 * Runs a star's fades as a chain of callbacks, and spawns stars at random places in an endless
 * routine.
 */
#include "ui/layout/Stars.h"

#include "runtime/base/Random.h"
#include "ui/tween/GeneralMovementScript.h"

namespace quillaby {

void StarEffect::OnStart() {
    GeneralMovementScript::Of(Object()).MoveTo(
        fadeIn, [this] { Disappear(); }, AlpfaTransformer(Object(), fadeIn, peakAlpha));
}

void StarEffect::Disappear() {
    // With the default times a star lasts 2 + 1 + 2 = 5 seconds, then destroys its own object.
    After(hold, [this] {
        GeneralMovementScript::Of(Object()).MoveTo(
            fadeOut, [this] { Object().Destroy(); }, AlpfaTransformer(Object(), fadeOut, finalAlpha));
    });
}

Routine StarEmitter::EmitForEver() {
    while (true) {
        // The wait comes first, so the first star appears one interval after the start.
        co_await Seconds{interval};
        // Bounds are read anew for each star, so a changed look is followed.
        const Rect bounds = Object().Get<Renderer>().LocalBounds();
        const Vec2 place{Random::Between(bounds.min.x, bounds.max.x), Random::Between(bounds.min.y, bounds.max.y)};
        Object().Child("Star", startTemplate).At(place);
    }
}

}  // namespace quillaby
