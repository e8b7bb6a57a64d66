#pragma once

#include <string>
#include <string_view>

#include "menus/frame/MenuScript.h"
#include "ui/text/LocalizedRichText.h"
#include "ui/widgets/CheckboxScript.h"
#include "ui/widgets/UIButtonScript.h"

namespace quillaby {

/// Has the children that an object has so far change sides, with their texts' alignment, in Hebrew and Arabic.
void MirrorForRightToLeft(SceneObject& group);

/// A page with a key's text as its title.
SceneObject& AddTitledPage(MenuScript& menu, int index, std::string name, std::string titleKey);

/// A key's text that begins at the reader's side of a room of this width, once its parent is mirrored.
LocalizedRichText& AddCaption(SceneObject& parent, std::string key, Vec2 position, float width);

/// One of "ui/symbol/", named "Symbol".
SceneObject& AddSymbol(SceneObject& parent, std::string_view symbol, Vec2 position);

/// A wide button with a symbol before its text.
UIButtonScript& AddSymbolButton(SceneObject& parent, const std::string& key, std::string_view look,
                                std::string_view symbol, Vec2 position, Action action);

/// Lets a tappable object, such as a caption, work a checkbox as well.
void TickOnPress(SceneObject& area, CheckboxScript& checkbox);

}  // namespace quillaby
