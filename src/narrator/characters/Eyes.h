#pragma once

#include "runtime/scene/SceneObject.h"

namespace quillaby {

/// Blink every few seconds.
class Eyes : public Component {
public:
    /// In frames.
    static constexpr int BLINK_INTERVAL = 150;

    Sprite open;
    Sprite closed;
    Ref<SceneObject> pupils;
    Ref<SceneObject> bleeks;  ///< The gleams.

    /// Frames until the next blink.
    int counter = BLINK_INTERVAL;

    void Blink() { Start(DoBlink()); }
    void Open() { SetOpen(true); }
    void Close() { SetOpen(false); }

    void OnUpdate() override;

private:
    static constexpr float BLINK_TIME = 0.05F;

    Routine DoBlink();
    void SetOpen(bool isOpen);
};

}  // namespace quillaby
