#pragma once

#include <span>
#include <string>

#include "runtime/scene/SceneObject.h"

namespace quillaby {

/// A place in the landscape, and what stands on it.
struct Plot {
    /// Of the object, its pictures and the landscape's anchor.
    const char* name;
    /// Empty for the tent and the workshop, which never change and have no scroll.
    const char* level;
    /// The key of the scroll's title.
    const char* title;
    /// The level's place in the course; 0 for the arena.
    int number;
    /// Makes a tap on the building lead to its place.
    void (*addAction)(SceneObject& building);
};

/// Those of the nine levels come first, in the order of the course.
std::span<const Plot> Plots();

/// The picture of a plot's building; `look` is a stage's name in any letter case, perhaps with "-highlight".
Sprite BuildingPicture(const Plot& plot, std::string_view look);

/// The landscape with all that drifts and swims in it, without the buildings.
void AddLandscape(SceneObject& scene);

/// A building with its highlight, and for a level its scroll, scaffold and torches. It leads nowhere yet.
SceneObject& AddBuilding(SceneObject& scene, const Plot& plot);

}  // namespace quillaby
