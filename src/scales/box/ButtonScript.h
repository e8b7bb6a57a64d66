#pragma once

#include "scales/box/PieceBox.h"

namespace quillaby {

/// The button of the box. Under the pointer it shows what a tap will do.
class ButtonScript : public Component {
public:
    Ref<PieceBox> pieceBox;
    Ref<SceneObject> selectOpen;
    Ref<SceneObject> selectClose;

    /// For a moment after a tap, while its picture is gone.
    bool IsPressed() const { return press_.IsRunning(); }
    bool IsBoxOpen() const { return pieceBox->IsOpen(); }

    void Toggle();
    void PressButtonEffect();

    void ShowSelect() { ShowSelect(IsBoxOpen()); }
    void ShowSelect(bool isOpen);
    void ShowSelectIfOver(bool isOpen);
    void HideSelect();

    void OnStart() override;
    void OnEnter() override;
    void OnExit() override;
    void OnRelease() override { Toggle(); }

private:
    static constexpr float PRESS_TIME = 0.3F;

    void OnBoxOpened() { ShowSelectIfOver(true); }
    void OnBoxClosed() { ShowSelectIfOver(false); }
    Routine buttonPress();

    bool isOver_ = false;
    RoutineHandle press_;
};

}  // namespace quillaby
