#pragma once

#include "city/effects/ScaffoldScript.h"

namespace quillaby {

/// The scaffold of a building, which must have its picture and its order by then.
ScaffoldScript& AddScaffold(SceneObject& building);

/// Its two torches, unlit.
void AddTorches(SceneObject& building);

/// Puffs that keep rising from a point, to a height above it.
SceneObject& AddSmoke(SceneObject& parent, Sprite puff, Vec2 from, Vec2 rise, float size, float seconds);

}  // namespace quillaby
