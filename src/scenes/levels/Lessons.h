#pragma once

#include <string>
#include <string_view>

#include "ui/GameAssets.h"

namespace quillaby {

// What the menus show for a sub-level, by its name.

std::string LessonCaptionKey(std::string_view subLevelName);
Sprite LessonPicture(std::string_view subLevelName);

/// Empty for a lesson whose picture is not in the table of icons.
std::string LessonIconKey(std::string_view subLevelName);

/// That table, by key.
GameAssets::ListingIcons AllListingIcons();

}  // namespace quillaby
