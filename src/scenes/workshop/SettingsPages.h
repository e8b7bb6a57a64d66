#pragma once

#include "menus/settings/Settings.h"
#include "runtime/scene/SceneObject.h"

namespace quillaby {

// What the three pages of the settings menu hold between their title and their bar.

/// The language, the volumes and the music.
void FillSoundPage(SceneObject& page, Settings& settings);

/// The pieces, the squares, the frame and the hall.
void FillThemePage(SceneObject& page);

/// How the game plays, the screen, and the ways back to earlier settings.
void FillOptionsPage(SceneObject& page, Settings& settings);

}  // namespace quillaby
