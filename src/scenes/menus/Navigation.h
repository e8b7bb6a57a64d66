#pragma once

#include "runtime/scene/SceneObject.h"

namespace quillaby {

// Round buttons with their tooltips, named "Back", "City", "Settings" and "User". Each is pinned to a corner of the
// screen, and `slot` counts the places from that corner inwards.
enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };

/// How far the middle of the first slot is from both edges.
constexpr float CORNER_MARGIN = 0.72F;

SceneObject& AddBackButton(SceneObject& scene, Corner corner = Corner::TopLeft, int slot = 0);
SceneObject& AddCityButton(SceneObject& scene, Corner corner = Corner::TopLeft, int slot = 1);
SceneObject& AddSettingsButton(SceneObject& scene, Corner corner = Corner::BottomLeft, int slot = 0);
SceneObject& AddUserButton(SceneObject& scene, Corner corner = Corner::BottomLeft, int slot = 1);

/// Gives any other round button such a place.
SceneObject& PinToCorner(SceneObject& button, Corner corner, int slot = 0);

/// The two pillars that flank a screen wider than 16:9, from this scene on.
void AddSideDecorations(SceneObject& scene);

}  // namespace quillaby
