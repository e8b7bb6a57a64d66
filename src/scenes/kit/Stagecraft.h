#pragma once

#include <optional>
#include <string>

#include "runtime/base/Color.h"
#include "runtime/scene/SceneObject.h"
#include "ui/sound/Sound.h"

namespace quillaby {

/// The picture behind a whole scene.
SceneObject& AddScenery(SceneObject& scene, Sprite picture);

/// The sound with which a scene greets, and the loop that it goes on with.
void AddSceneSounds(SceneObject& scene, Sound greeting, BackgroundSound loop);

/// Covers the whole screen and keeps the pointer from all that is behind it. A clear one is not drawn.
SceneObject& AddVeil(SceneObject& parent, Color color);

/// Keeps an object at a distance from a point of the screen's edge, from (0, 0) at the bottom left to (1, 1).
SceneObject& PinToScreen(SceneObject& object, Vec2 edge, Vec2 offset);

/// Whether the screen is narrower than 16:9, where the board's frame leaves the sides too little room for what stands
/// beside it on a wide screen: at 4:3 it all but reaches them.
bool IsNarrowScreen();

/// Gives a pinned object another offset on the narrow screens: in the scene of that name only, when one is given.
void PinElsewhereWhenNarrow(SceneObject& pinned, Vec2 offset, const std::string& scene = {});

/// Gives an object another size on the narrow screens, as a share of its own, and perhaps another place in the world,
/// for one that is not pinned.
void ResizeWhenNarrow(SceneObject& object, float share, std::optional<Vec2> place = {});

/// A bobbing hand with its fingertip on the object's origin, pointing up unless the object is turned.
SceneObject& AddPointingHand(SceneObject& parent, Vec2 position);

/// A hand that shows for a few seconds whenever a bus key is published.
SceneObject& AddHintPointer(SceneObject& parent, std::string key, Vec2 position);

/// Stars that twinkle here and there in an area, a new one every so many seconds.
SceneObject& AddTwinkles(SceneObject& parent, Vec2 position, Vec2 area, float interval);

}  // namespace quillaby
