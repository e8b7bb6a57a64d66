#pragma once

#include <string>

#include "runtime/base/Geometry.h"

namespace quillaby {

/// What a scroll tells.
struct TooltipInfo {
    std::string LevelName;
    /// Empty for a building, whose scroll is about its whole level.
    std::string SublevelName;
    /// The digit on the badge.
    int Number = 0;
    std::string TitleKey;
};

/// How a building's scroll is set up.
struct TooltipModel {
    int number = 0;
    std::string key = "NO_KEY";
    /// From the building.
    Vec2 offset;
    bool ruinIsDifferent = false;
    Vec2 ruinOffset;
    bool ExpandOnHover = true;
};

}  // namespace quillaby
