#pragma once

#include "runtime/host/Frame.h"

namespace quillaby {

/// How far a frame reaches. `Ahead` also draws what lies wholly outside the window, up to a window's width or height
/// away, such as a page about to slide in, and, in a clear tint, the other looks of what it draws: a painter shows
/// none of it, but may get its pictures ready.
enum class Reach { View, Ahead };

/// Everything that the camera sees, sorted from back to front.
Frame ComposeFrame(Reach reach = Reach::View);

}  // namespace quillaby
