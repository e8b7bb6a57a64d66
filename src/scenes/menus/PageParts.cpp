#include "scenes/menus/PageParts.h"

#include "app/Localized.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Forms.h"
#include "scenes/kit/Texts.h"
#include "scenes/menus/MenuFrame.h"
#include "ui/layout/Flippable.h"
#include "ui/widgets/MouseEventsPropagator.h"

namespace quillaby {

void MirrorForRightToLeft(SceneObject& group) {
    auto& mirror = group.Add<Flippable>();
    mirror.FlipTextAlignments = true;
    for (SceneObject* child : group.Children()) mirror.items.emplace_back(child);
    Localized::Instance().LanguageChanged.Subscribe(mirror, &Flippable::OnEnable);
}

SceneObject& AddTitledPage(MenuScript& menu, int index, std::string name, std::string titleKey) {
    SceneObject& page = AddMenuPage(menu, index, std::move(name));
    AddMenuTitle(page, std::move(titleKey));
    return page;
}

LocalizedRichText& AddCaption(SceneObject& parent, std::string key, Vec2 position, float width) {
    return AddText(parent, std::move(key), position, {.align = Align::Left, .box = {width, 0}});
}

SceneObject& AddSymbol(SceneObject& parent, std::string_view symbol, Vec2 position) {
    return parent.Child("Symbol").At(position).Picture(fmt::format("ui/symbol/{}", symbol));
}

UIButtonScript& AddSymbolButton(SceneObject& parent, const std::string& key, std::string_view look,
                                std::string_view symbol, Vec2 position, Action action) {
    constexpr float SYMBOL_ROOM = 0.6F;
    auto& button = AddWideButton(parent, key, look, position, std::move(action));
    button.Object().GetChild("Text").At({SYMBOL_ROOM / 2, 0}).Get<Label>().style.box.x -= SYMBOL_ROOM;
    AddSymbol(button.Object(), symbol, button.normal.Anchor("symbol")).Scaled(0.75F);
    MirrorForRightToLeft(button.Object());
    return button;
}

CheckboxScript& AddOption(SceneObject& parent, const std::string& key, Vec2 position, float width) {
    constexpr float BOX_ROOM = 0.95F;
    SceneObject& option = parent.Child(key).At(position);
    auto& checkbox = AddCheckbox(option, "Box", {0.4F - width / 2, 0});
    auto& caption = AddCaption(option, key, {BOX_ROOM / 2, 0}, width - BOX_ROOM);
    caption.Object().Tappable({width - BOX_ROOM, 0.8F}).Add<MouseEventsPropagator>().onMouseDown = [&checkbox] {
        checkbox.innerCB->Toggle();
    };
    MirrorForRightToLeft(option);
    return checkbox;
}

}  // namespace quillaby
