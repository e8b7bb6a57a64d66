/*
 * Builds the pieces that the account menu's pages are made of: a titled page with a garden, an
 * entry field with its symbol, and a text that acts as a button. Each call returns a reference to
 * what it made, so the caller can go on to add scripts or children to it.
 */
#include "scenes/tent/PageFurniture.h"

#include "scenes/kit/Texts.h"
#include "scenes/menus/PageParts.h"
#include "ui/sound/SceneSounds.h"
#include "ui/widgets/ButtonWithShadow.h"

namespace quillaby {

SceneObject& AddGardenPage(MenuScript& menu, int index, std::string name, std::string titleKey) {
    SceneObject& page = AddTitledPage(menu, index, std::move(name), std::move(titleKey));
    page.Child("Garden").Picture("ui/menu/garden");
    return page;
}

InputField& AddEntry(SceneObject& page, std::string name, std::string placeholderKey, std::string_view symbol, float y,
                     FieldKind kind) {
    InputField& field = AddField(page, std::move(name), {0, y}, std::move(placeholderKey), kind);
    field.placeholder->Get<Label>().style.align = Align::Left;
    AddSymbol(field.Object(), symbol, {-3.45F, 0});
    MirrorForRightToLeft(field.Object());
    return field;
}

SceneObject& AddTextButton(SceneObject& parent, const std::string& key, Vec2 position, float width, Action action) {
    // The tap area is as wide as the text's box, so one width sets both.
    SceneObject& object = parent.Child(key).At(position).Tappable({width, 0.8F});
    AddText(object, key, {}, {.size = 0.36F, .box = {width, 0}}, Palette::LINK);
    object.Add<ButtonSounds>();
    auto& button = object.Add<ButtonWithShadow>();
    button.onMouseOverScale = 1.04F;
    button.onClick = std::move(action);
    return object;
}

}  // namespace quillaby
