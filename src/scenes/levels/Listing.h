#pragma once

#include <string>

#include "menus/listings/ListingScript.h"

namespace quillaby {

/// A lesson's shrine, 1.9 by 2.2 around its window with its caption below, named as its sub-level is.
ListingScript& AddListing(SceneObject& parent, const std::string& levelName, const std::string& subLevelName,
                          int number);

}  // namespace quillaby
