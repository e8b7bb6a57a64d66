/*
 * Builds the controls with which a page takes input: fields, checkboxes, sliders, a keypad and
 * links. Each function makes the scene objects, adds the scripts and then joins those scripts by
 * reference, so a part has to exist before the script that points at it is filled in. Callers get
 * the main script back and reach the object through it.
 */
#include "scenes/kit/Forms.h"

#include <cmath>

#include "app/Localized.h"
#include "scenes/kit/Texts.h"
#include "ui/sound/SceneSounds.h"
#include "ui/widgets/EyeScript.h"
#include "ui/widgets/OnClick.h"

namespace quillaby {
namespace {

/// Lights a field's frame while the field has the keyboard.
class FocusGlow : public Component {
public:
    explicit FocusGlow(const std::string& frame) : normal_(frame), focused_(frame + "_selected") {}

    // Asks the field again on each late update, so no focus event is needed. It relies on an
    // InputField on the same object, which AddField adds before the glow.
    void OnLateUpdate() override { Object().Picture(Object().Get<InputField>().IsFocused() ? focused_ : normal_); }

private:
    Sprite normal_;
    Sprite focused_;
};

void AddEye(InputField& field, Vec2 position) {
    auto& eye = field.Object().Child("Eye").At(position).Picture("ui/eye/closed").Tappable().Add<EyeScript>();
    eye.normal = "ui/eye/closed";
    eye.selected = "ui/eye/open";
    eye.password = field;
}

// Places count from 0 at the top left, three to a row, and the four rows are centred on the
// keypad. Place 5 is in row 1 and the right column, so it stands at (1, 0.5) times the pitch,
// which is (1.1, 0.55).
template <class KeyScript>
KeyScript& AddKey(NumPadScript& keypad, std::string name, const std::string& picture, int place) {
    constexpr float PITCH = 1.1F;
    const int row = place / 3;
    const Vec2 position{static_cast<float>(place % 3 - 1), 1.5F - static_cast<float>(row)};
    SceneObject& key = keypad.Object().Child(std::move(name)).At(position * PITCH).Picture(picture).Tappable();
    key.Add<OnClick>().onMouseDownSprite = picture + "_selected";
    key.Add<ButtonSounds>().playOnMouseUp = false;
    auto& script = key.Add<KeyScript>();
    // The items follow the order of creation: "0" to "9", then "Delete".
    keypad.items.emplace_back(script);
    return script;
}

/// A slider runs from the reader's side: in a right-to-left language its least is at the right, as it is on phones.
void RunFromReadersSide(SceneObject& slider) {
    // Only the sign is set and the size is kept, so running this twice for one language does not
    // turn the slider back. A scale of 1.25 becomes -1.25 in a right-to-left language and 1.25
    // again in the others.
    const auto face = [&slider] {
        slider.localScale.x = std::copysign(slider.localScale.x, Localized::Instance().isRTL() ? -1.0F : 1.0F);
    };
    // Sets the direction for the present language; the subscription repeats it when the language
    // changes.
    face();
    Localized::Instance().LanguageChanged.Subscribe(slider, face);
}

}  // namespace

InputField& AddField(SceneObject& parent, std::string name, Vec2 position, std::string placeholderKey, FieldKind kind) {
    const std::string picture = kind == FieldKind::Short ? "ui/field/short" : "ui/field/long";
    const Sprite frame = picture;
    // The eye takes its room from the right end only. The box loses 0.65 of its width and its
    // middle moves left by half of that, 0.325, so the left edge of the text stays where it is in
    // the other fields.
    const float eyeRoom = kind == FieldKind::Password ? 0.65F : 0;
    const Vec2 middle{-eyeRoom / 2, 0};
    const Vec2 room{frame.Anchor("text_right").x * 2 - eyeRoom, 0};

    SceneObject& object = parent.Child(std::move(name), [&](SceneObject& root) {
        auto& field = root.At(position).Picture(frame).Tappable().Add<InputField>();
        root.Add<FocusGlow>(picture);
        field.label =
            AddLabel(root, "Typed", middle, {.weight = FontWeight::Regular, .align = Align::Left, .box = room});
        field.placeholder = AddText(root, std::move(placeholderKey), middle,
                                    {.weight = FontWeight::Regular, .box = room}, Palette::TEXT.WithAlpha(0.55F))
                                .Object();
        field.isPassword = kind == FieldKind::Password;
        if (field.isPassword) AddEye(field, frame.Anchor("eye"));
    });
    return object.Get<InputField>();
}

// Both scripts sit on the same object and point at each other, through innerCB and cbScript; the
// two links have to be set together.
CheckboxScript& AddCheckbox(SceneObject& parent, std::string name, Vec2 position) {
    SceneObject& object = parent.Child(std::move(name)).At(position).Picture("ui/checkbox/unchecked").Tappable();
    object.Add<ButtonSounds>().playOnMouseUp = false;
    auto& checkbox = object.Add<CheckboxScript>();
    checkbox.innerCB = object.Add<InnerCheckBoxScript>();
    checkbox.innerCB->checkedSprite = "ui/checkbox/checked";
    checkbox.innerCB->uncheckedSprite = "ui/checkbox/unchecked";
    checkbox.innerCB->cbScript = checkbox;
    return checkbox;
}

SliderScript& AddSlider(SceneObject& parent, std::string name, Vec2 position, float maxValue) {
    SceneObject& object = parent.Child(std::move(name)).At(position);
    SceneObject& rail = object.Child("Rail").Picture("ui/slider/rail");
    auto& handle = object.Child("Handle").Picture("ui/slider/handle").Tappable().Add<HandleScript>();
    handle.normal = "ui/slider/handle";
    handle.selected = "ui/slider/handle_selected";
    handle.rail = rail;
    auto& slider = object.Add<SliderScript>();
    slider.Handle = handle;
    slider.MaxValue = maxValue;
    // The whole slider is mirrored, rail and handle together, so the handle's place along the rail
    // needs no case of its own for the direction.
    RunFromReadersSide(object);
    return slider;
}

NumPadScript& AddKeypad(SceneObject& parent, Vec2 position) {
    auto& keypad = parent.Child("Keypad").At(position).Add<NumPadScript>();
    for (int digit = 0; digit <= 9; ++digit) {
        // Digits 1 to 9 fill places 0 to 8, and 0 goes to place 10, the middle of the last row.
        // Delete takes place 11 beside it, and place 9 stays empty.
        auto& key =
            AddKey<NumPadItemScript>(keypad, std::to_string(digit), "ui/keypad/key", digit == 0 ? 10 : digit - 1);
        key.number = digit;
        key.numberRenderer =
            key.Object().Child("Digit").At(Sprite("ui/keypad/key").Anchor("digit")).Add<SpriteRenderer>();
    }
    AddKey<NumpadDeleteScript>(keypad, "Delete", "ui/keypad/delete", 11);
    return keypad;
}

LinkScript& AddLink(SceneObject& parent, const std::string& key, Vec2 position, float width, std::string address) {
    SceneObject& object = parent.Child(key).At(position).Tappable({width, 0.8F});
    // The text's box is as wide as the area that takes the tap, so one width governs both.
    AddText(object, key, {}, {.size = 0.34F, .box = {width, 0}}, Palette::LINK);
    auto& link = object.Add<LinkScript>();
    link.href = std::move(address);
    return link;
}

}  // namespace quillaby
