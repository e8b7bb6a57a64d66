#pragma once

#include "scales/balance/ScaleSurface.h"
#include "scales/balance/ScalesNumber.h"

namespace quillaby {

/// The balance: it moves its two pans by their difference, and judges them when they have come to rest. It knows
/// nothing of puzzles.
class Scales : public Component {
public:
    /// Each has a `ScaleSurface` and a `ScaleMovement`.
    Ref<SceneObject> leftScale;
    Ref<SceneObject> rightScale;

    Ref<ScalesNumber> numberLeft;
    Ref<ScalesNumber> numberRight;

    /// Shown while the pans are level.
    Ref<SceneObject> successIndicator;

    /// A move has ended with the same weight on both pans, and more than none.
    Event<> ScalesEqualized;

    static float GetTotalFrom(const Ref<SceneObject>& pan);
    bool IsBothEmpty() const { return GetTotalFrom(leftScale) == 0 && GetTotalFrom(rightScale) == 0; }
    bool Holds(const SceneObject& piece) const;

    /// Makes it look unused. Its pieces are not its own to remove.
    void Reset();

    static void Back();

    void OnStart() override;

private:
    void OnLeftScaleWeightChanged() { UpdateScale(*leftScale); }
    void OnRightScaleWeightChanged() { UpdateScale(*rightScale); }
    void UpdateScale(SceneObject& sender);
    void Move(SceneObject& sender, float leftScaleMove);

    void OnMoveEnded();
    void ShowNumbers();
    void SetResult();
    void ShowSuccess();

    static int WholeTotal(const Ref<SceneObject>& pan);

    /// By how much the left pan is the heavier one.
    float totalLeft_ = 0;
};

}  // namespace quillaby
