#pragma once

#include "runtime/scene/SceneObject.h"
#include "ui/CursorManager.h"

namespace quillaby {

class InnerCheckBoxScript;

/// A checkbox as its page sees it.
class CheckboxScript : public Component {
public:
    bool IsSelected = false;
    Ref<InnerCheckBoxScript> innerCB;

    /// Raised by the user's taps only.
    Event<bool> OnChange;

    void SetValue(bool value);
    void OnValueChanged(bool value);

    void OnStart() override { SetValue(IsSelected); }
};

/// The box of a checkbox, which a press turns over.
class InnerCheckBoxScript : public Pointable {
public:
    bool IsSelected = false;
    Sprite checkedSprite;
    Sprite uncheckedSprite;
    Ref<CheckboxScript> cbScript;

    void SetValue(bool value);
    void Toggle();

    void OnStart() override { SetValue(IsSelected); }
    void OnPress() override { Toggle(); }
};

}  // namespace quillaby
