#pragma once

#include "runtime/render/SpriteRenderer.h"
#include "runtime/scene/SceneObject.h"

namespace quillaby {

class TorchScript : public Component {
public:
    Sprite on;
    Sprite off;

    bool isOn() const { return Object().Get<SpriteRenderer>().sprite == on; }
    void TurnOn() { SetSprite(on); }
    void TurnOff() { SetSprite(off); }
    void Toggle() { SetSprite(isOn() ? off : on); }
    void SetSprite(Sprite sprite) { Object().Picture(sprite); }
};

/// A building's torches, which are its object's children.
class TorchArrayScript : public Component {
public:
    /// Toggles them one after the other, so many times over, and leaves them all lit.
    void FlashOn(int times);
    void TurnOn();

private:
    static constexpr float BETWEEN_TORCHES = 0.2F;

    Routine Flash(int times);
};

}  // namespace quillaby
