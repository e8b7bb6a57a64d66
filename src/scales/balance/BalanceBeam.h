#pragma once

#include "runtime/scene/SceneObject.h"

namespace quillaby {

/// Turns the beam to follow the pans, and keeps the chains between its ends and them.
class BalanceBeam : public Component {
public:
    struct Side {
        /// The point of the beam from which the chains hang.
        Vec2 hook;
        Ref<SceneObject> chains;
        Ref<SceneObject> pan;
    };

    Side left;
    Side right;

    void OnLateUpdate() override;

private:
    void Hang(const Side& side) const;
};

}  // namespace quillaby
