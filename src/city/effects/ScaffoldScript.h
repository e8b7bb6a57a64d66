#pragma once

#include "runtime/animation/Animator.h"

namespace quillaby {

/// The scaffold behind which a building changes. The `Animator` beside it puts it up and takes it down.
class ScaffoldScript : public Component {
public:
    /// The animator's switch.
    static constexpr const char* SHOW = "Show";

    /// Stands for `time` seconds after `onShown`. It takes the place of a showing that is under way, and when the
    /// scaffold is standing already, `onShown` runs at once.
    void Show(float time, Action onShown, Action onHidden);
    void Hide();

    // The animation calls these when the scaffold stands, and when it has gone.
    void OnShown();
    void OnHidden();

private:
    Action onShownCallback_;
    Action onHiddenCallback_;
    RoutineHandle hiding_;
};

}  // namespace quillaby
