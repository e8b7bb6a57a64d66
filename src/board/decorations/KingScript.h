#pragma once

#include "runtime/render/Sprite.h"
#include "runtime/scene/SceneObject.h"

namespace quillaby {

/// Gives a king his look of being mated.
class KingScript : public Component {
public:
    Sprite checkmate;
    /// Optional; shown with that look.
    Ref<SceneObject> stars;

    void ShowCheckMate();
    void Reset();

    void OnStart() override { RememberLook(); }

private:
    void RememberLook();
    void Show(Sprite look);

    Sprite original_;
};

}  // namespace quillaby
