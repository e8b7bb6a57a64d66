#pragma once

#include "ui/CursorManager.h"
#include "ui/widgets/OnClickEvent.h"

namespace quillaby {

/// Lets a template bind actions to the pointer's doings on any object.
class MouseEventsPropagator : public Component {
public:
    OnClickEvent onMouseDown;
    OnClickEvent onMouseUp;
    OnClickEvent onMouseEnter;
    OnClickEvent onMouseExit;

    void OnPress() override { onMouseDown.Perform(); }
    void OnRelease() override { onMouseUp.Perform(); }

    void OnEnter() override {
        if (onMouseDown || onMouseUp) CursorManager::Instance().SetSelect();
        onMouseEnter.Perform();
    }

    void OnExit() override {
        CursorManager::Instance().SetDefault();
        onMouseExit.Perform();
    }
};

}  // namespace quillaby
