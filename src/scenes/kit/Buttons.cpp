/*
 * Builds the kit's buttons from scene objects: a child gets a picture, a collider, click sounds
 * and a script that swaps its pictures. The round and the wide button both start from AddButton
 * and then add what sets them apart, a shadow and tooltip or a text. DressShadowButton works the
 * other way round and finishes an object that already carries its script, so that the template in
 * the header can add a subclass first.
 */
#include "scenes/kit/Buttons.h"

#include "scenes/kit/Texts.h"
#include "ui/sound/SceneSounds.h"
#include "ui/tooltips/TooltipButton.h"

namespace quillaby {
namespace {

SceneObject& AddShadow(SceneObject& object, Sprite picture) {
    SceneObject& shadow = object.Child("Shadow").Picture(picture);
    shadow.behindParent = true;
    return shadow;
}

// The text is a child of the hidden background, so the two belong together. It starts without a
// key; the key is kept on the button.
TooltipButton& AddButtonTooltip(SceneObject& button) {
    SceneObject& object = button.Child("Tooltip").InLayer(Layer::Tooltip);
    auto& tooltip = object.Add<TooltipButton>();
    tooltip.background = object.Child("Background").Picture("ui/tooltip/button").Hidden();
    tooltip.text = AddText(*tooltip.background, "", {}, {.size = 0.27F, .box = {1.7F, 0.62F}, .wrap = true});
    return tooltip;
}

}  // namespace

UIButtonScript& AddButton(SceneObject& parent, std::string name, const std::string& picture, Vec2 position,
                          Action action) {
    SceneObject& object = parent.Child(std::move(name)).At(position).Picture(picture).Tappable();
    object.Add<ButtonSounds>();
    auto& button = object.Add<UIButtonScript>();
    button.normal = picture;
    // "ui/button/city" pairs with "ui/button/city_selected", so a new picture needs its twin under
    // exactly that name.
    button.selected = picture + "_selected";
    button.OnClick = std::move(action);
    return button;
}

UIButtonScript& AddRoundButton(SceneObject& parent, std::string name, std::string_view symbol, Vec2 position,
                               Action action, std::string tooltipKey) {
    auto& button = AddButton(parent, std::move(name), fmt::format("ui/button/{}", symbol), position, std::move(action));
    AddShadow(button.Object().Tappable({1.1F, 1.1F}), "ui/button/shadow");
    // The key is tested before the next line moves it away.
    if (!tooltipKey.empty()) button.tooltip = AddButtonTooltip(button.Object());
    button.tooltipKey = std::move(tooltipKey);
    return button;
}

UIButtonScript& AddWideButton(SceneObject& parent, const std::string& key, std::string_view look, Vec2 position,
                              Action action) {
    auto& button = AddButton(parent, key, fmt::format("ui/wide/{}", look), position, std::move(action));
    // A text too long for one line takes two, which the plate holds at nearly the size of one, before it shrinks.
    const TextStyle style{
        .size = 0.38F, .box = {button.normal.Size().x - 0.7F, 0.76F}, .wrap = true, .lineSpacing = 1.05F};
    // The look's name decides the colour: "green_medium" gets white, and a look that begins with
    // "plain" gets the usual text colour.
    AddText(button.Object(), key, {}, style, look.starts_with("plain") ? Palette::TEXT : Palette::WHITE);
    return button;
}

void DressShadowButton(ButtonWithShadow& button, Sprite face, Sprite shadow) {
    SceneObject& object = button.Object().Picture(face).Tappable(face.Size() * 0.9F);
    object.Add<ButtonSounds>();
    button.shadow = AddShadow(object, shadow);
}

}  // namespace quillaby
