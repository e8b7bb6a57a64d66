#pragma once

#include "runtime/base/Event.h"
#include "runtime/scene/SceneObject.h"

namespace quillaby {

/// A panel with a word of praise or of comfort. It slides into view whenever it is shown, and back after a while.
class PuzzleFeedbackScript : public Component {
public:
    /// In the world: where it waits out of view, and where it is read.
    Vec2 initial;
    Vec2 target;
    float animationTime = 1;
    float showAnimationFor = 3;
    bool IsSuccess = true;
    /// A panel that has only one of them shows nothing in place of the other.
    Ref<SceneObject> succesText;
    Ref<SceneObject> failureText;

    void Show() { Show(IsSuccess); }
    void Show(bool success);
    void DisableMoveBack() { moveBackRoutine_.Stop(); }
    /// Slides back once `showAnimationFor` has passed.
    void DoMoveBack();

    void OnEnable() override { Show(); }

private:
    void Slide(Vec2 from, Vec2 to, Action arrived = {});

    RoutineHandle moveBackRoutine_;
};

}  // namespace quillaby
