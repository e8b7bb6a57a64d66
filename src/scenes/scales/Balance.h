#pragma once

#include "scales/balance/Scales.h"

namespace quillaby {

/// The balance on the counter of the weighing hall. Its pans are "LeftPan" and "RightPan".
Scales& AddBalance(SceneObject& scene);

}  // namespace quillaby
