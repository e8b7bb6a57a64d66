#pragma once

#include <vector>

#include "runtime/scene/SceneObject.h"

namespace quillaby {

/// Goes through its letters, and shuts after the last, for as long as it talks.
class Mouth : public Component {
public:
    Sprite closed;
    Sprite smile;
    std::vector<Sprite> letters;
    bool IsTalking = true;

    void Talk();
    void Smile();

    void OnUpdate() override;

private:
    /// Frames for each shape.
    static constexpr int VELOCITY = 10;

    Sprite GetNext();
    void ChangeSprite(Sprite sprite) { Object().Picture(sprite); }

    std::size_t indx_ = 0;
    int velocityCounter_ = 0;
};

}  // namespace quillaby
