#pragma once

#include <string>

#include "runtime/controls/InputField.h"
#include "ui/widgets/CheckboxScript.h"
#include "ui/widgets/LinkScript.h"
#include "ui/widgets/NumPadScript.h"
#include "ui/widgets/SliderScript.h"

namespace quillaby {

enum class FieldKind { Long, Short, Password };

/// A text field, 5.8 wide or 2.6. A password's is long, and has an eye.
InputField& AddField(SceneObject& parent, std::string name, Vec2 position, std::string placeholderKey = {},
                     FieldKind kind = FieldKind::Long);

/// The box alone, named after its purpose; its caption is the page's to place.
CheckboxScript& AddCheckbox(SceneObject& parent, std::string name, Vec2 position);

/// A rail 4 wide with a handle, whose value runs from 0 to `maxValue`.
SliderScript& AddSlider(SceneObject& parent, std::string name, Vec2 position, float maxValue = 1);

/// Three keys wide and four high, 1.1 apart. They are named "0" to "9" and "Delete".
NumPadScript& AddKeypad(SceneObject& parent, Vec2 position);

/// A key's text that opens an address, named after the key.
LinkScript& AddLink(SceneObject& parent, const std::string& key, Vec2 position, float width, std::string address);

}  // namespace quillaby
