#pragma once

#include <cstddef>
#include <vector>

#include "runtime/base/Color.h"
#include "runtime/scene/SceneObject.h"

namespace quillaby {

/// A knight that hops round a loop of points, turning from white to black and back.
class SpinnerScript : public Component {
public:
    std::vector<Vec2> points;
    Vec2 offset;
    Ref<SceneObject> knight;
    float animationTime = 0.5F;

    void OnStart() override { Hop(); }

private:
    void Hop();
    Vec2 CurrentPoint() const { return Object().Transform()(points[current_] + offset); }

    std::size_t current_ = 0;
    Color color_ = Color::White();
};

}  // namespace quillaby
