#pragma once

#include <string>
#include <vector>

#include "scenes/kit/Palette.h"
#include "ui/text/LocalizedRichText.h"
#include "ui/text/MultilineTextScript.h"

namespace quillaby {

/// A key's text in the current language. Give its style a box: the five languages differ much in length.
LocalizedRichText& AddText(SceneObject& parent, std::string key, Vec2 position, TextStyle style,
                           Color color = Palette::TEXT);

/// A text that is the same in every language, such as a number.
Label& AddLabel(SceneObject& parent, std::string name, Vec2 position, TextStyle style, Color color = Palette::TEXT);

/// Sets labels that are read side by side, such as the captions of a row of cards, at one size: the largest at which
/// all of them fit their boxes. The owner keeps them so.
void ShareOneSize(SceneObject& owner, std::vector<Ref<Label>> labels);

/// A box of centred lines, for a text that code sets.
MultilineTextScript& AddTextBox(SceneObject& parent, Vec2 position, Vec2 size, float letterSize);

}  // namespace quillaby
