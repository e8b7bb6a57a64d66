#pragma once

#include <string>
#include <string_view>

#include "ui/widgets/ButtonWithShadow.h"
#include "ui/widgets/UIButtonScript.h"

namespace quillaby {

/// A clicking button made of a picture that has a "_selected" twin.
UIButtonScript& AddButton(SceneObject& parent, std::string name, const std::string& picture, Vec2 position,
                          Action action);

/// A disc with one of the symbols of "ui/button/", and perhaps a tooltip.
UIButtonScript& AddRoundButton(SceneObject& parent, std::string name, std::string_view symbol, Vec2 position,
                               Action action, std::string tooltipKey = {});

/// A plate with a key's text, named after the key. `look` is one of "ui/wide/", such as "green_medium".
UIButtonScript& AddWideButton(SceneObject& parent, const std::string& key, std::string_view look, Vec2 position,
                              Action action);

/// Gives the object of a `ButtonWithShadow` a face, a shadow, a collider and its clicks.
void DressShadowButton(ButtonWithShadow& button, Sprite face, Sprite shadow);

/// A disc that grows under the pointer. `Button` may be a subclass with an action of its own.
template <class Button = ButtonWithShadow>
Button& AddShadowButton(SceneObject& parent, std::string name, std::string_view symbol, Vec2 position) {
    auto& button = parent.Child(std::move(name)).At(position).Add<Button>();
    DressShadowButton(button, fmt::format("ui/button/{}", symbol), "ui/button/shadow");
    return button;
}

}  // namespace quillaby
