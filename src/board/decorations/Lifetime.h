#pragma once

#include "runtime/scene/SceneObject.h"

namespace quillaby {

/// Destroys its object after so many seconds, or as soon as it is hidden.
class Lifetime : public Component {
public:
    explicit Lifetime(float seconds) : seconds_(seconds) {}

    void OnCreate() override {
        After(seconds_, [this] { Object().Destroy(); });
    }
    void OnDisable() override { Object().Destroy(); }

private:
    float seconds_;
};

}  // namespace quillaby
