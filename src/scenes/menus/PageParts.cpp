/*
 * Holds small parts that menu pages are put together from: titled pages, captions, symbols,
 * buttons with a symbol, and larger tap areas for checkboxes. MirrorForRightToLeft ties in with
 * them, as it has to run after a group's children are in place.
 */
#include "scenes/menus/PageParts.h"

#include "app/Localized.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Texts.h"
#include "scenes/menus/MenuFrame.h"
#include "ui/layout/Flippable.h"
#include "ui/sound/SceneSounds.h"
#include "ui/widgets/MouseEventsPropagator.h"

namespace quillaby {

void MirrorForRightToLeft(SceneObject& group) {
    auto& mirror = group.Add<Flippable>();
    mirror.FlipTextAlignments = true;
    for (SceneObject* child : group.Children()) mirror.items.emplace_back(child);
    // Runs the mirroring's own start again, so that a change of language takes effect on a group
    // that already exists.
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
    const bool centred = look.ends_with("long");  // Only a long one can spare that room on both sides.
    // A long button keeps its text in the middle and narrows the box by 0.9, which is 0.45 on each
    // side. Any other moves the text right by 0.3 and narrows the box by 0.6, so the box's right
    // edge stays put and all the room is gained on the left.
    SceneObject& text = button.Object().GetChild("Text").At({centred ? 0 : SYMBOL_ROOM / 2, 0});
    text.Get<Label>().style.box.x -= centred ? 1.5F * SYMBOL_ROOM : SYMBOL_ROOM;
    AddSymbol(button.Object(), symbol, button.normal.Anchor("symbol")).Scaled(0.75F);
    // Comes last, because it takes in only the children present now, and both the text and the
    // symbol must change sides.
    MirrorForRightToLeft(button.Object());
    return button;
}

// The sound and the toggle both come on pressing, not on release. The checkbox is held by
// reference and must live as long as the area.
void TickOnPress(SceneObject& area, CheckboxScript& checkbox) {
    area.Add<ButtonSounds>().playOnMouseUp = false;
    area.Add<MouseEventsPropagator>().onMouseDown = [&checkbox] { checkbox.innerCB->Toggle(); };
}

}  // namespace quillaby
