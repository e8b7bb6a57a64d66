#pragma once

#include <string>

#include "scenes/kit/Palette.h"
#include "ui/text/LocalizedRichText.h"
#include "ui/text/MultilineTextScript.h"

namespace quillaby {

/// A key's text in the current language. Give its style a box: the five languages differ much in length.
LocalizedRichText& AddText(SceneObject& parent, std::string key, Vec2 position, TextStyle style,
                           Color color = Palette::TEXT);

/// A text that is the same in every language, such as a number.
Label& AddLabel(SceneObject& parent, std::string name, Vec2 position, TextStyle style, Color color = Palette::TEXT);

/// A box of centred lines, for a text that code sets.
MultilineTextScript& AddTextBox(SceneObject& parent, Vec2 position, Vec2 size, float letterSize);

}  // namespace quillaby
