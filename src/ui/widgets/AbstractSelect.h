#pragma once

#include "runtime/scene/SceneObject.h"

namespace quillaby {

/// Base of a sprite with a second look for when it is pointed at.
class AbstractSelect : public Component {
public:
    Sprite normal;
    Sprite selected;

    /// When set, showing it is the second look, and the sprite is never swapped.
    Ref<SceneObject> AppendWhenSelected;

    /// These two change the cursor as well.
    virtual void ShowSelected();
    virtual void ShowNormal();

    void ShowSelectedSprite() { ShowLook(true); }
    void ShowNormalSprite() { ShowLook(false); }
    void SetSprite(Sprite sprite) { Object().Picture(sprite); }

private:
    void ShowLook(bool isSelected);
};

}  // namespace quillaby
