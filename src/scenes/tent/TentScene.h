#pragma once

#include "runtime/scene/Resources.h"

namespace quillaby {

/// The scene "Tent", and the account menu that it opens.
void DescribeTent(Resources& resources);

}  // namespace quillaby
