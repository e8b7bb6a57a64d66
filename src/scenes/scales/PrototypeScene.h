#pragma once

#include "runtime/scene/Resources.h"

namespace quillaby {

constexpr const char* SCALES_PROTOTYPE_SCENE = "ScalesPrototype";

/// A developer's scene with the balance that works by physics: weights are stacked on two trays, and a beam tilts.
void DescribeScalesPrototype(Resources& resources);

}  // namespace quillaby
