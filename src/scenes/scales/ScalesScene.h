#pragma once

#include "runtime/scene/Resources.h"

namespace quillaby {

/// The scene "Scales", in which a child learns what the pieces are worth by weighing them.
void DescribeScalesScene(Resources& resources);

}  // namespace quillaby
