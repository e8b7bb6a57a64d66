#pragma once

#include "runtime/base/Event.h"
#include "runtime/scene/Component.h"

namespace quillaby {

/// The banner of praise, which drops in from above, stays a moment and rises again.
class SuccessFeedbackScript : public Component {
public:
    /// Its height in the world while it is read, and how far above that it comes from.
    float targetY = 2;
    float offsetY = 4;
    float animationTime = 1;

    void Show();
    void Hide();

private:
    static constexpr float SHOWN_FOR = 2;

    void SlideTo(float y, Action arrived);
};

}  // namespace quillaby
