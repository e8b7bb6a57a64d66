/*
 * Gathers samples of the shared widgets in one scene, so that they can be tried by hand without
 * playing. The form, the keypad and the row of buttons are built independently of one another
 * inside a menu frame. Popups and the callout are not built with the scene: their buttons ask for
 * them when pressed. Most samples are wired to a small visible effect, such as a label that
 * repeats the last key.
 */
#include "scenes/developer/WidgetsScene.h"

#include "app/SceneChanger.h"
#include "runtime/scene/Resources.h"
#include "runtime/scene/World.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Forms.h"
#include "scenes/kit/Stagecraft.h"
#include "scenes/kit/Texts.h"
#include "ui/layout/DynamicTransparancy.h"
#include "ui/layout/Flippable.h"
#include "ui/layout/TutorialItemScript.h"
#include "ui/popups/PopupManager.h"
#include "ui/text/ChangeLanguage.h"
#include "ui/text/LocalizedText.h"
#include "ui/widgets/MouseEventsPropagator.h"
#include "ui/widgets/TabNavigatorScript.h"
#include "ui/widgets/XText.h"

namespace quillaby {
namespace {

void BuildCallout(SceneObject& root) {
    AddVeil(root.InLayer(Layer::Tutorial), Palette::VEIL).Add<TutorialItemShadowScript>();
    auto& item = root.Add<TutorialItemScript>();
    item.target = AddPointingHand(root, {3.4F, 2.9F});
    // Must be set before the text box and the closing cross below, which are both built inside
    // this scroll.
    item.textBox = root.Child("Scroll").Picture("ui/callout");
    item.offset = {-1.2F, -2.8F};
    item.title = "PARENT_CONTROL";
    item.text = "PARENT_CONTROL_TEXT";
    AddTextBox(*item.textBox, {}, {3.6F, 1.7F}, 0.3F);
    item.textBox->Child("X").At({2.2F, 1.1F}).Picture("ui/button/close").Tappable().Add<XText>();
}

void AddSampleForm(SceneObject& scene) {
    SceneObject& form = scene.Child("Form").At({-2.4F, 0});
    // The fields are created and listed from left to right, so the name comes before the password
    // in the navigator's list.
    form.Add<TabNavigatorScript>().fields = {AddField(form, "Name", {0, 3.2F}, "USERNAME"),
                                             AddField(form, "Password", {0, 2.1F}, "PASSWORD", FieldKind::Password)};
    auto& mirror = form.Add<Flippable>();
    mirror.FlipTextAlignments = true;
    mirror.items = {AddCheckbox(form, "Checkbox", {-2.5F, 1}).Object(),
                    AddText(form, "REMEMBER_ME", {0.5F, 1}, {.align = Align::Left, .box = {4.8F, 0}}).Object()};
    // The star dims as it is slid away from the middle.
    SceneObject& star = AddSlider(form, "Volume", {0, 0}).Handle->Object().Child("Star").Picture("ui/star");
    // The slider sits at the form's origin, so its middle lies at the form's own x, -2.4 in the
    // scene. Moving the form moves this value with it.
    star.Add<DynamicTransparancy>().MaxOpacityLocalX = form.localPosition.x;
    AddLink(form, "PRIVACY_POLICY", {0.5F, -1}, 4, "www.quillaby.invalid");
}

void AddSampleKeypad(SceneObject& scene) {
    AddLabel(scene, "Pressed", {3.4F, -1.3F}, {.size = 0.6F});
    // Finds the label made just above by its name, so the two names must stay the same.
    auto& pressed = scene.GetChild("Pressed").Add<LocalizedText>();
    AddKeypad(scene, {3.4F, 1.4F}).Clicked.Subscribe(pressed, [&pressed](const NumPadEvent& key) {
        // A 7 shows "7"; a key that is not a number empties the label.
        pressed.SetCurrntText(key.Type == NumPadEvent::NUMBER ? std::to_string(key.Number) : "");
    });
}

void AddSampleButtons(SceneObject& scene) {
    AddWideButton(scene, "ERROR_AUTHENTICATION", "red_medium", {-3.4F, -3.4F},
                  [] { PopupManager::Instance().ShowMessage("ERROR_AUTHENTICATION", "ERROR_NEED_RELOGIN"); });
    AddRoundButton(
        scene, "Prompt", "user", {-0.5F, -3.4F},
        [] {
            // The answer arrives later, in a callback that holds nothing from this function and
            // asks for the popup manager anew.
            PopupManager::Instance().ShowPrompt("NICKNAME", "PARENT_CONTROL_TEXT", [](const std::string& answer) {
                PopupManager::Instance().ShowMessage("NICKNAME", answer, {}, 2);
            });
        },
        "NICKNAME");
    AddShadowButton(scene, "Callout", "help", {0.9F, -3.4F}).onClick = [] {
        // The scene is looked up at the moment of the tap, so the action keeps no reference to the
        // one being built.
        World::Instance().Scene().Child("Callout", BuildCallout);
    };
    AddShadowButton(scene, "Language", "language", {2.3F, -3.4F}).Object().Add<ChangeLanguage>();

    auto& held = AddShadowButton(scene, "Spinner", "reload", {3.7F, -3.4F}).Object().Add<MouseEventsPropagator>();
    // The spinner is shown while the button is held down: pressing asks for it and letting go
    // takes it away, so the two calls belong together.
    held.onMouseDown = [] { PopupManager::Instance().ShowLoading(); };
    held.onMouseUp = [] { PopupManager::Instance().HideLoading(); };
    held.onMouseEnter = [] { Log::Debug("enter"); };
}

void BuildWidgetsScene(SceneObject& scene) {
    AddScenery(scene, "backdrop/workshop");
    const Sprite frame = "ui/menu/frame";
    scene.Child("Frame").Picture(frame);
    AddSampleForm(scene);
    AddSampleKeypad(scene);
    AddSampleButtons(scene);
    // The frame stands at the scene's origin, so its anchor can serve directly as a position in
    // the scene.
    AddRoundButton(scene, "Back", "back", frame.Anchor("back"), SceneChanger::GoBackOrMain, "BACK");
}

}  // namespace

void DescribeWidgetsScene(Resources& resources) {
    resources.AddScene("Widgets", BuildWidgetsScene);
}

}  // namespace quillaby
