/*
 * Builds the scroll that every menu page lies on, and the clips that open and close it.
 * BuildMenuFrame makes the parts, gathers them as references in a Scroll and hands that to both
 * clips, which one animator runs as IS_OPEN changes. The clips call back into MenuScript at set
 * moments, and a clear shield over the whole menu holds off taps until the opening has ended and
 * again once the closing starts. Pages and titles are added afterwards, since they hang on the
 * content that BuildMenuFrame sets.
 */
#include "scenes/menus/MenuFrame.h"

#include "menus/frame/MenuButtons.h"
#include "scenes/kit/Stagecraft.h"
#include "scenes/kit/Texts.h"
#include "ui/sound/SceneSounds.h"

namespace quillaby {
namespace {

/// Within the menu's layer, above whatever a page holds.
constexpr int FRAME_BUTTON_ORDER = 50;
// Higher than the frame's buttons, so that "Close" and "PreviousPage" are covered too while the
// shield is active.
constexpr int SHIELD_ORDER = 100;

/// The parts of a menu that its opening and closing move.
struct Scroll {
    static constexpr float ROLLED_UP = 0.045F;  ///< The share of the sheet that shows between the rolls.
    static constexpr Vec2 OUT_OF_VIEW{0, -10.5F};

    // The struct holds only references, so copying it is cheap and leaves the scene objects where
    // they are.
    SceneObject& veil;
    SceneObject& whole;
    SceneObject& sheet;
    SceneObject& leftRoll;
    SceneObject& rightRoll;
    SceneObject& content;
    SceneObject& closeButton;
    /// Keeps taps from a page that cannot be seen.
    SceneObject& shield;

    /// Takes the sheet from one share of its width to another.
    void Roll(AnimationClip& clip, Keyframe<float> from, Keyframe<float> to) const {
        // One anchor serves both rolls, since the left one takes its negative. With an anchor at x
        // = 5, a share of 0.045 would put them at -0.225 and 0.225, and a share of 1 at -5 and 5.
        // The rolls thus stay on the edges of the stretched sheet.
        const Vec2 end = Sprite("ui/menu/sheet").Anchor("right");
        clip.Stretch(sheet, {{from.time, {from.value, 1}}, {to.time, {to.value, 1}}})
            .Move(leftRoll, {{from.time, -end * from.value}, {to.time, -end * to.value}})
            .Move(rightRoll, {{from.time, end * from.value}, {to.time, end * to.value}});
    }
};

// The steps overlap to make one movement: the scroll flies in until 0.22 s, the sheet unrolls from
// 0.18 to 0.48 s, and the content fades in from 0.42 s. OnContentShown comes at 0.45 s, while the
// content is still faint.
AnimationClip OpeningClip(MenuScript& menu, const Scroll& scroll) {
    AnimationClip clip(0.6F);
    scroll.Roll(clip, {0.18F, Scroll::ROLLED_UP}, {0.48F, 1});
    return clip.At(0, MenuScript::OnStartFlyIn)
        .Fade(scroll.veil, {{0, 0}, {0.3F, 1}})
        .Move(scroll.whole, {{0, Scroll::OUT_OF_VIEW}, {0.22F, {}, Ease::Out}})
        .At(0.45F, [&menu] { menu.OnContentShown(); })
        .Fade(scroll.content, {{0.42F, 0}, {0.6F, 1}})
        .Scale(scroll.closeButton, {{0.42F, 0}, {0.54F, 1.15F}, {0.6F, 1}})
        .AtEnd([&menu, scroll] {
            // The clip outlives the Scroll in BuildMenuFrame, so this lambda captures a copy of
            // it. A reference to that local would dangle by now.
            scroll.shield.SetActive(false);
            menu.OnMenuOpened();
        });
}

// Roughly the opening backwards, and shorter. The shield comes first, so no tap reaches a page
// that is fading. The content is gone by 0.1 s, and the scroll drops from 0.26 s, just before the
// sheet is rolled up at 0.3 s.
AnimationClip ClosingClip(MenuScript& menu, const Scroll& scroll) {
    AnimationClip clip(0.45F);
    scroll.Roll(clip, {0.05F, 1}, {0.3F, Scroll::ROLLED_UP});
    return clip.At(0, [&menu] { menu.OnStartMenuClose(); })
        .Show(scroll.shield, {{0, true}})
        .Fade(scroll.content, {{0, 1}, {0.1F, 0}})
        .Scale(scroll.closeButton, {{0, 1}, {0.1F, 0}})
        .Move(scroll.whole, {{0.26F, {}}, {0.45F, Scroll::OUT_OF_VIEW, Ease::In}})
        .Fade(scroll.veil, {{0.15F, 1}, {0.45F, 0}})
        .AtEnd([&menu] { menu.OnMenuClosed(); });
}

/// A disc that lights up while one of the menu's switches is on.
SceneObject& AddFrameButton(MenuScript& menu, std::string name, const std::string& symbol, const char* litSwitch) {
    const auto looking = [](SceneObject& button, Sprite look) {
        return AnimationClip().Drive(button, [look](SceneObject& object, float) { object.Picture(look); });
    };
    const std::string picture = "ui/button/" + symbol;
    SceneObject& button = menu.Object().Child(std::move(name)).At(Sprite("ui/menu/frame").Anchor(symbol));
    // Starts at size zero. The opening clip makes "Close" grow, and a second animator does so for
    // "PreviousPage".
    button.Picture(picture).Tappable({1.2F, 1.2F}).InLayer(Layer::Menu, FRAME_BUTTON_ORDER).Scaled(0);
    // This animator changes only the picture, which leaves the button's scale free for other
    // clips.
    menu.buttonAnimators.emplace_back(button.Add<Animator>()
                                          .State("Normal", looking(button, picture))
                                          .State("Lit", looking(button, picture + "_selected"))
                                          .When("Normal", litSwitch, true, "Lit")
                                          .When("Lit", litSwitch, false, "Normal"));
    return button;
}

void AddPreviousPageButton(MenuScript& menu) {
    SceneObject& button = AddFrameButton(menu, "PreviousPage", "back", MenuScript::MOUSE_OVER_BACK_BUTTON);
    button.Add<MenuPreviousPageBtn>().menu = menu;
    button.Add<ButtonSounds>();
    // A second animator on the same object, for its size alone. The button pops up to 1.15 before
    // it settles at 1, and vanishes at once when the switch goes off.
    menu.buttonAnimators.emplace_back(
        button.Add<Animator>()
            .State("Away", AnimationClip().Scale(button, {{0, 0}}))
            .State("There", AnimationClip(0.2F).Scale(button, {{0, 0}, {0.14F, 1.15F}, {0.2F, 1}}))
            .When("Away", MenuScript::SHOW_BACK_BUTTON, true, "There")
            .When("There", MenuScript::SHOW_BACK_BUTTON, false, "Away"));
}

}  // namespace

MenuScript& BuildMenuFrame(SceneObject& root) {
    auto& menu = root.InLayer(Layer::Menu).Add<MenuScript>();
    menu.autoOpen = true;

    SceneObject& veil = AddVeil(root, Palette::VEIL);
    SceneObject& whole = root.Child("Scroll").At(Scroll::OUT_OF_VIEW);
    // Braces evaluate their items from left to right, so the children are created in this order,
    // the shield last.
    const Scroll scroll{veil,
                        whole,
                        whole.Child("Sheet").Picture("ui/menu/sheet"),
                        whole.Child("LeftRoll").Picture("ui/menu/roll"),
                        whole.Child("RightRoll").Picture("ui/menu/roll"),
                        root.Child("Contents"),
                        AddFrameButton(menu, "Close", "close", MenuScript::MOUSE_OVER_X),
                        AddVeil(root, Color::Clear()).InLayer(Layer::Menu, SHIELD_ORDER)};
    veil.opacity = scroll.content.opacity = 0;
    scroll.closeButton.Add<Xbutton>();
    AddPreviousPageButton(menu);

    menu.content = scroll.content;
    // No transition leads out of "Closing", so this animator opens and closes a menu once.
    menu.animator = root.Add<Animator>()
                        .State("Shut")
                        .State("Opening", OpeningClip(menu, scroll))
                        .State("Closing", ClosingClip(menu, scroll))
                        .When("Shut", MenuScript::IS_OPEN, true, "Opening")
                        .ThenWhen("Opening", MenuScript::IS_OPEN, false, "Closing");
    return menu;
}

// Needs the content that BuildMenuFrame sets, and an index of zero or more. The list grows to fit:
// index 2 in an empty list makes three slots, of which 0 and 1 stay empty until their pages are
// added. A second page with the same index takes over the slot, while the first remains a child of
// the content.
SceneObject& AddMenuPage(MenuScript& menu, int index, std::string name) {
    const auto slot = static_cast<std::size_t>(index);
    if (menu.pages.size() <= slot) menu.pages.resize(slot + 1);
    SceneObject& page = menu.content->Child(std::move(name));
    // Only the main page starts out active.
    page.SetActive(index == MenuScript::MAIN_PAGE_INDX);
    menu.pages[slot] = page;
    return page;
}

SceneObject& AddMenuTitle(SceneObject& parent, std::string key, Vec2 position) {
    SceneObject& plate = parent.Child("Title").At(position);
    BuildTitlePlate(plate, std::move(key));
    return plate;
}

void BuildTitlePlate(SceneObject& plate, std::string key) {
    AddText(plate.Picture("ui/menu/title"), std::move(key), {}, {.size = 0.52F, .box = {5.4F, 0.75F}}, Palette::WHITE);
}

}  // namespace quillaby
