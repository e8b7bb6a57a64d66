#pragma once

#include "runtime/host/Frame.h"

namespace quillaby {

/// Everything that the camera sees, sorted from back to front.
Frame ComposeFrame();

}  // namespace quillaby
