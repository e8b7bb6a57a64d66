#pragma once

#include "runtime/scene/SceneObject.h"

namespace quillaby {

class Resources;

/// "CaseLeft" and "CaseRight", shut behind the frame.
void AddCaptureCases(SceneObject& scene);

/// The sum of the captures, below the board.
void AddBalanceStrip(SceneObject& scene);

/// The burst, the rising value and the flight of a capture.
void DescribeCaptures(Resources& resources);

}  // namespace quillaby
