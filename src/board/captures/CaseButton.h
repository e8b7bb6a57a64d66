#pragma once

#include "runtime/scene/SceneObject.h"

namespace quillaby {

class PieceCase;

/// The handle of a capture case. Its arrow shows the way that the case is going, or would go if it were tapped.
class CaseButton : public Component {
public:
    Ref<SceneObject> selectLeft;
    Ref<SceneObject> selectRight;

    bool IsCaseOpen() const;
    void ShowOpen();
    void ShowClose();
    void HideAll();

    void OnStart() override;
    void OnHover() override;
    void OnExit() override { HideAll(); }
    void OnPress() override;
    void OnRelease() override;

private:
    void ShowArrow(bool outward);

    Ref<PieceCase> pieceCase_;
    bool isRightCase_ = false;
};

}  // namespace quillaby
