#pragma once

#include <string>
#include <string_view>

#include "menus/frame/MenuScript.h"
#include "scenes/kit/Forms.h"

namespace quillaby {

/// A titled page with plants on its margins, which leave it 8.5 wide.
SceneObject& AddGardenPage(MenuScript& menu, int index, std::string name, std::string titleKey);

/// A long field in the middle of a page, after a symbol that still tells what it is for when it has been filled.
InputField& AddEntry(SceneObject& page, std::string name, std::string placeholderKey, std::string_view symbol, float y,
                     FieldKind kind = FieldKind::Long);

/// A key's text that can be tapped, named after the key.
SceneObject& AddTextButton(SceneObject& parent, const std::string& key, Vec2 position, float width, Action action);

}  // namespace quillaby
