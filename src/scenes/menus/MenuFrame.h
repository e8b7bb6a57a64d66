#pragma once

#include <string>

#include "menus/frame/MenuScript.h"

namespace quillaby {

/// Makes a template's root a menu that opens by itself: a great scroll that unrolls over a veil, with its buttons
/// "Close" and "PreviousPage". It takes no taps while it opens or closes, and has no page yet.
MenuScript& BuildMenuFrame(SceneObject& root);

/// An empty page with this number, 11.2 by 8.8 around the origin. The buttons overlap its top corners a little.
SceneObject& AddMenuPage(MenuScript& menu, int index, std::string name);

/// A key's text on a name plate, 7 by 1, by default where a page has its title.
SceneObject& AddMenuTitle(SceneObject& parent, std::string key, Vec2 position = {0, 4.15F});

/// Makes an object such a plate.
void BuildTitlePlate(SceneObject& plate, std::string key);

}  // namespace quillaby
