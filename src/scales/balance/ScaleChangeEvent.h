#pragma once

#include <string>

namespace quillaby {

/// From a pan of the lesson, the weight that came or, when negative, went. From one of the prototype, its total and
/// name.
struct ScaleChangeEvent {
    float Weight = 0;
    std::string ScaleName = {};
};

}  // namespace quillaby
