#pragma once

#include "runtime/render/SpriteRenderer.h"

namespace quillaby {

/// Shows another sprite while its object is pressed.
class OnClick : public Component {
public:
    Sprite onMouseDownSprite;

    void OnStart() override { originalSprite_ = Object().Get<SpriteRenderer>().sprite; }
    void OnPress() override { Object().Picture(onMouseDownSprite); }
    void OnRelease() override { Object().Picture(originalSprite_); }

private:
    Sprite originalSprite_;
};

}  // namespace quillaby
