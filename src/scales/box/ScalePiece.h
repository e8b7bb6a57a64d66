#pragma once

#include "runtime/scene/SceneObject.h"

namespace quillaby {

class ScalesBoxCase;

/// A piece of the balance lesson. It is in its box, in the hand, flying to a pan, on one, or falling; and what falls
/// off the screen goes back to the box.
class ScalePiece : public Component {
public:
    /// Below this a piece has fallen out of sight, from this balance or from the prototype's.
    static constexpr float LOWEST_Y = -15;

    /// None for the puzzle's own pieces.
    Ref<ScalesBoxCase> boxCase;

    /// The pan to which it is flying, so that the other one lets it pass.
    Ref<SceneObject> destination;

    /// On show there, ready to be taken.
    bool IsInsideBox() const;

    /// Leaves the box, where the next of its kind takes its place.
    void CopySelfIfPossible();
    void SetLayerDuringDrag() { Object().InLayer(Layer::Pieces, DRAG_ORDER); }

    /// Ends a flight or a fall where it is.
    void Halt();
    void Fall();

    /// Puts it back where it was made.
    void Reset();

    void OnCreate() override;
    void OnUpdate() override;

private:
    static constexpr int DRAG_ORDER = 20;

    void OnSelected();
    void OnBeginDragging();

    Sorting originalSorting_;
    Vec2 originalPosition_;
};

}  // namespace quillaby
