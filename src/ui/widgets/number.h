#pragma once

#include <vector>

#include "runtime/render/Sprite.h"
#include "runtime/scene/SceneObject.h"

namespace quillaby {

/// A digit that is drawn as a picture.
class number : public Component {
public:
    /// By the value that each shows.
    std::vector<Sprite> numbers;

    void Show(int value) { Object().Picture(numbers.at(static_cast<std::size_t>(value))); }
};

}  // namespace quillaby
