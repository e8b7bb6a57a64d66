#pragma once

#include "runtime/scene/SceneObject.h"

namespace quillaby {

/// The marker on a piece that the child should move. It goes after a while, or as soon as the piece does move.
class HintPointScript : public Component {
public:
    static constexpr const char* TEMPLATE = "Prefab/Board/Pieces/Hint/Hint";

    /// In seconds; 0 for never.
    float SelfDestroyAfter = 5;

    void OnStart() override {
        orig_ = Object().Position();
        if (SelfDestroyAfter > 0) After(SelfDestroyAfter, [this] { Object().Destroy(); });
    }
    void OnUpdate() override {
        if (Object().Position() != orig_) Object().Destroy();
    }

private:
    Vec2 orig_;
};

}  // namespace quillaby
