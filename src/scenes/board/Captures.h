#pragma once

#include "runtime/scene/SceneObject.h"

namespace quillaby {

class Resources;

/// "CaseLeft" and "CaseRight", shut behind the frame.
void AddCaptureCases(SceneObject& scene);

/// On a narrow screen an object beside the frame that an open case would slide under fades away while the case on
/// that side is open, and takes no taps until the case has shut.
void GiveWayToOpenCase(SceneObject& object, bool right);

/// The sum of the captures, below the board.
void AddBalanceStrip(SceneObject& scene);

/// The burst, the rising value and the flight of a capture.
void DescribeCaptures(Resources& resources);

}  // namespace quillaby
