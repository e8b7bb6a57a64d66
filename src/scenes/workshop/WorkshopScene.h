#pragma once

#include "runtime/scene/Resources.h"

namespace quillaby {

/// The scene "Workshop", and the settings menu that it and the settings buttons open.
void DescribeWorkshop(Resources& resources);

}  // namespace quillaby
