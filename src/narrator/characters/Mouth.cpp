/*
 * Steps through mouth pictures every ten updates while talking.
 */
#include "narrator/characters/Mouth.h"

namespace quillaby {

void Mouth::Talk() {
    IsTalking = true;
    // Starting at the full count makes the next update change the shape at once.
    velocityCounter_ = VELOCITY;
}

void Mouth::Smile() {
    IsTalking = false;
    ChangeSprite(smile);
}

void Mouth::OnUpdate() {
    if (!IsTalking || ++velocityCounter_ < VELOCITY) return;
    velocityCounter_ = 0;
    ChangeSprite(GetNext());
}

Sprite Mouth::GetNext() {
    if (indx_ < letters.size()) return letters[indx_++];
    indx_ = 0;
    return closed;
}

}  // namespace quillaby
