/*
 * Makes the round buttons that lead from scene to scene, pins them to the screen's corners, and
 * adds the pillars at the sides. Each button function goes through AddScriptedButton, which
 * attaches the script for its job, and then through PinToCorner, which sets its layer and place.
 */
#include "scenes/menus/Navigation.h"

#include "menus/decorations/SideScript.h"
#include "menus/decorations/WideScreenSideScript.h"
#include "menus/navigation/MenuOpeners.h"
#include "menus/navigation/SceneButtons.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Stagecraft.h"

namespace quillaby {
namespace {

constexpr float CORNER_SLOT_WIDTH = 1.2F;

constexpr float PILLAR_X = 10;
constexpr int LIGHTS_PER_PILLAR = 6;

// The position and the action stay empty here: PinToCorner gives the place, and the attached
// script stands in for an action.
template <class Script>
SceneObject& AddScriptedButton(SceneObject& scene, std::string name, std::string_view symbol, std::string tooltipKey) {
    SceneObject& button = AddRoundButton(scene, std::move(name), symbol, {}, {}, std::move(tooltipKey)).Object();
    button.Add<Script>();
    return button;
}

void AddPillar(SideScript& sides, float x) {
    const Sprite picture = "ui/side/pillar";
    SceneObject& pillar = sides.Object().Child("Pillar").At({x, 0}).Picture(picture);
    for (int index = 0; index < LIGHTS_PER_PILLAR; ++index) {
        // One name serves as child, anchor and picture, from "light0" to "light5". The left pillar
        // is added first, so its lights are entries 0 to 5 of the list and the right one's are 6
        // to 11.
        const std::string light = fmt::format("light{}", index);
        sides.lights.emplace_back(pillar.Child(light).At(picture.Anchor(light)).Picture("ui/side/" + light).Hidden());
    }
}

}  // namespace

SceneObject& AddBackButton(SceneObject& scene, Corner corner, int slot) {
    return PinToCorner(AddScriptedButton<GoBackScript>(scene, "Back", "back", "BACK"), corner, slot);
}

SceneObject& AddCityButton(SceneObject& scene, Corner corner, int slot) {
    return PinToCorner(AddScriptedButton<GoToCityButton>(scene, "City", "city", "HOME"), corner, slot);
}

SceneObject& AddSettingsButton(SceneObject& scene, Corner corner, int slot) {
    return PinToCorner(AddScriptedButton<SettingsBtnScript>(scene, "Settings", "settings", "SETTINGS"), corner, slot);
}

SceneObject& AddUserButton(SceneObject& scene, Corner corner, int slot) {
    return PinToCorner(AddScriptedButton<UserButtonScript>(scene, "User", "user", "ACCOUNT"), corner, slot);
}

SceneObject& PinToCorner(SceneObject& button, Corner corner, int slot) {
    const bool right = corner == Corner::TopRight || corner == Corner::BottomRight;
    const bool top = corner == Corner::TopLeft || corner == Corner::TopRight;
    // The edge is a share of the screen, 0 or 1 on each axis, and `inwards` turns it into a
    // direction of 1 or -1. For slot 1 at the top right, the edge is (1, 1), the direction (-1,
    // -1) and the distance (0.72 + 1.2, 0.72), which gives an offset of (-1.92, -0.72). Slots
    // advance sideways only.
    const Vec2 edge{right ? 1.0F : 0.0F, top ? 1.0F : 0.0F};
    const Vec2 inwards = Vec2{1, 1} - edge * 2;
    const Vec2 distance{CORNER_MARGIN + CORNER_SLOT_WIDTH * static_cast<float>(slot), CORNER_MARGIN};
    return PinToScreen(button.InLayer(Layer::Controls), edge, inwards * distance);
}

void AddSideDecorations(SceneObject& scene) {
    scene.Child("Sides", [](SceneObject& root) {
        root.InLayer(Layer::Background, 100).Add<WideScreenSideScript>();
        auto& sides = root.Add<SideScript>();
        AddPillar(sides, -PILLAR_X);
        AddPillar(sides, PILLAR_X);
    });
}

}  // namespace quillaby
