#pragma once

#include "ui/tooltips/TooltipScript.h"

namespace quillaby {

/// A scroll tooltip named "Tooltip", which a tap opens and shuts. Shut, it is 0.8 across around its position; it opens
/// to 2.7 on the right of it, and its title rises to 0.9 above it.
TooltipScript& AddScrollTooltip(SceneObject& parent, Vec2 position);

}  // namespace quillaby
