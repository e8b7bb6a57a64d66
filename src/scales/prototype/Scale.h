#pragma once

#include "scales/prototype/SurfaceScript.h"

namespace quillaby {

/// The beam of the prototype: a balance that leaves the stacking of its pieces to physics, and has no puzzles.
class Scale : public Component {
public:
    /// It tells its surfaces apart by these names.
    static constexpr const char* LEFT = "leftScale";
    static constexpr const char* RIGHT = "rightScale";

    /// What is turned.
    Ref<SceneObject> anchor;
    Ref<SurfaceScript> leftScale;
    Ref<SurfaceScript> rightScale;

    static void BackToMain();

    void OnStart() override;

private:
    static constexpr float DEGREES_PER_PAWN = 5;

    void OnWeightChanged(const ScaleChangeEvent& event);
    void tiltScale() const { anchor->Rotated((leftWeight_ - rightWeight_) * DEGREES_PER_PAWN); }

    float leftWeight_ = 0;
    float rightWeight_ = 0;
};

}  // namespace quillaby
