/*
 * Builds the upgrade button with its bell, and the menu behind it, in which a row for a level
 * holds one widget per stage. The button's script receives the menu as a builder function and is
 * asked to open it on a tap. Inside the menu, the page comes first, then the rows, then the stage
 * widgets with their bars, price, circle and buy button. These parts are created hidden and handed
 * to the scripts, which hold the references they need to show and fill them. Layout is therefore
 * settled here, while the state of a purchase belongs to the scripts.
 */
#include "scenes/city/Upgrades.h"

#include <fmt/format.h>

#include "city/upgrades/Bell.h"
#include "city/upgrades/UpgradeActionButtonScript.h"
#include "city/upgrades/UpgradeButton.h"
#include "city/upgrades/UpgradeRowScript.h"
#include "core/EventManager.h"
#include "menus/frame/FloatingMenuScript.h"
#include "runtime/animation/Animator.h"
#include "runtime/base/Text.h"
#include "runtime/scene/Resources.h"
#include "scenes/city/Town.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Stagecraft.h"
#include "scenes/kit/Texts.h"
#include "scenes/menus/MenuFrame.h"
#include "scenes/shared/Coins.h"
#include "ui/layout/HideableSceneObject.h"
#include "ui/sound/SceneSounds.h"

namespace quillaby {
namespace {

// The first eight plots, levels 1 to 8. The lighthouse and the arena have no row.
constexpr int UPGRADE_ROWS = 8;
constexpr float UPGRADE_ROW_X = -0.3F;
/// From a stage's picture. The bars begin exactly so much farther left than the circle as a row gives them more room.
constexpr float STAGE_CIRCLE_X = -0.74F;
// Comes to -2.38, which is 1.64 to the left of the circle. Change the circle's place and the bars
// and the price follow.
constexpr float STAGE_BARS_X = STAGE_CIRCLE_X - 1.6F - 0.04F;
constexpr float STAGE_BAR_Y = 0.21F;

UpgradeBuildingProgress& AddStageBar(SceneObject& widget, std::string name, float y, Color color) {
    auto& bar = widget.Child(std::move(name)).At({STAGE_BARS_X, y}).Hidden().Add<UpgradeBuildingProgress>();
    const Sprite trough = "ui/upgrade/bar";
    bar.color = color;
    bar.progressBar = bar.Object().Child("Bar").Picture(trough);
    // Starts at no width, so the bar is empty until its script widens the fill.
    bar.progressFill =
        bar.progressBar->Child("Fill").At(trough.Anchor("fill")).Picture("ui/upgrade/bar_fill").Scaled({0, 1});
    return bar;
}

UpgradeBuildingLabel& AddPriceLabel(SceneObject& widget, Stage stage) {
    // The price stands exactly where the money bar does, so the two would cover each other if they
    // were shown together.
    auto& label = widget.Child("Price").At({STAGE_BARS_X, STAGE_BAR_Y}).Hidden().Add<UpgradeBuildingLabel>();
    label.amount = AddLabel(label.Object(), "Amount", {1.02F, 0}, {.size = 0.26F, .box = {1.44F, 0}}, Palette::INK);
    label.coin = AddCoinIcon(label.Object(), {});
    label.coin->Object().Scaled(0.6F);
    // Platinum asks for golden buildings in place of coins.
    if (stage == Stage::Platinum) label.Object().Child("Sign").Picture("ui/upgrade/golden_city");
    return label;
}

UpgradeBuildingCircle& AddStageCircle(SceneObject& widget) {
    auto& circle = widget.Child("Circle").At({STAGE_CIRCLE_X, 0}).Hidden().Add<UpgradeBuildingCircle>();
    circle.Complete = "ui/upgrade/circle_complete";
    circle.NotComplete = "ui/upgrade/circle_open";
    return circle;
}

/// The buy buttons of all stages share the end of their row, so that the child always finds them in one column.
SceneObject& AddBuyButton(SceneObject& row, UpgradeBuildingScript& widget) {
    const Sprite face = "ui/upgrade/buy";
    // A child of the row and not of the stage's widget, so that 5.3 is measured from the same
    // origin for the five stages. Their buttons lie on top of one another, which is why they begin
    // hidden.
    SceneObject& button = AddButton(row, "Buy", face.Path(), {5.3F, 0}, {}).Object().Tappable({1.2F, 1}).Hidden();
    const auto addLight = [&](const char* anchor) -> SceneObject& {
        return button.Child("Light").At(face.Anchor(anchor)).Picture("ui/upgrade/light");
    };
    auto& script = button.Add<UpgradeActionButtonScript>();
    script.active1 = addLight("light1");
    script.active2 = addLight("light2");
    script.active3 = addLight("light3");
    // The link goes both ways: the button knows its widget from here, and AddStageWidget stores
    // the returned button in the widget.
    script.buildingScript = widget;
    return button;
}

// Shrinks a building to fit its niche. The niche must already have its picture, for the ground is
// one of that picture's anchors.
void AddMiniature(SceneObject& niche, Sprite building) {
    constexpr Vec2 ROOM{0.74F, 0.64F};
    const Rect walls{building.Anchor("tap-min"), building.Anchor("tap-max")};
    // The tighter of the two limits wins, so the proportions stay. Walls from {-1, 0} to {3, 2}
    // allow 0.74 / 4 = 0.185 across and 0.64 / 2 = 0.32 upwards, so the scale is 0.185. Height
    // counts from the picture's origin, which will stand on the ground; the top of the walls has
    // to lie above it, and their width must not be 0.
    const float scale = std::min(ROOM.x / walls.Width(), ROOM.y / walls.max.y);
    const Vec2 ground = niche.Get<SpriteRenderer>().sprite.Anchor("ground");
    // The walls may be off the picture's centre. In the same example their middle is at x = 1, so
    // the building moves 0.185 to the left and the walls end up centred.
    niche.Child("Building").At(ground - Vec2{walls.Center().x * scale, 0}).Scaled(scale).Picture(building);
}

UpgradeBuildingScript& AddStageWidget(SceneObject& row, const Plot& plot, Stage stage) {
    const std::string name(StageName(stage));
    SceneObject& object = row.Child(name).Picture("ui/upgrade/stage_" + Text::Lower(name));
    AddMiniature(object, BuildingPicture(plot, name));

    auto& widget = object.Add<UpgradeBuildingScript>();
    widget.IsInitialStage = stage == Stage::Ruin;
    widget.circle = AddStageCircle(object);
    widget.MoneyProgress = AddStageBar(object, "Money", STAGE_BAR_Y, Palette::GOLD);
    widget.SuccessProgress = AddStageBar(object, "Success", -STAGE_BAR_Y, Color::Hex(0x38BFB8));
    widget.SuccessProgress->Object().Child("Sign").Picture("ui/upgrade/success");
    widget.label = AddPriceLabel(object, stage);
    widget.upgradeButton = AddBuyButton(row, widget);
    return widget;
}

void AddUpgradeRow(MenuScript& menu, const Plot& plot) {
    // Level 1 lies at 3.14 and level 8 at -3.86, one unit apart.
    const float y = 4.14F - static_cast<float>(plot.number);
    SceneObject& object = menu.pages.front()->Child(plot.title).At({UPGRADE_ROW_X, y});
    // Takes back the row's own shift, so that the band is centred on the page while the row's
    // contents stay 0.3 to the left.
    object.Child("Band").At({-UPGRADE_ROW_X, 0}).Picture("ui/upgrade/row").Scaled({1, 0.95F});
    object.Child("Number").At({-4.9F, 0}).Picture(fmt::format("Prefab/Tooltip/Sprites/{}", plot.number));

    auto& row = object.Add<UpgradeRowScript>();
    row.Level = plot.level;
    row.menuScript = menu;
    // The script receives the stages in this order, from the ruin upwards, so a widget's index in
    // the list is its place in the course of building.
    for (const Stage stage : {Stage::Ruin, Stage::Bronze, Stage::Silver, Stage::Gold, Stage::Platinum}) {
        row.buildings.emplace_back(AddStageWidget(object, plot, stage));
    }
}

void BuildUpgradesMenu(SceneObject& root) {
    // It belongs to a button that lives across scenes, so a board that leaves after its last puzzle leaves it open.
    root.Add<FloatingMenuScript>();
    MenuScript& menu = BuildMenuFrame(root);
    // The page has to exist before the rows, which are put on the menu's front page.
    AddMenuTitle(AddMenuPage(menu, 0, "Upgrades"), "UPGRADES");
    for (const Plot& plot : Plots().first(UPGRADE_ROWS)) AddUpgradeRow(menu, plot);
}

SceneObject& AddUpgradeBell(SceneObject& button) {
    const Sprite badge = "ui/upgrade/bell_badge";
    SceneObject& indicator = button.Child("Bell").At({-0.42F, 0.36F}).Picture(badge).Hidden();
    // Tongue and cap hang from one hinge, which is handed to the script as the bell's anchor, so
    // turning it carries both.
    SceneObject& hinge = indicator.Child("Hinge").At(badge.Anchor("hinge"));
    hinge.Child("Tongue").Picture("ui/upgrade/bell_tongue");
    hinge.Child("Cap").Picture("ui/upgrade/bell");
    indicator.Add<BellScript>().BellAnchor = hinge;

    auto& sound = indicator.Add<BellSoundScript>();
    // Two swings and a rest, taken from the bell script's own constants, so that the sound keeps
    // its period when those times are changed. The ring falls on the start of the loop.
    constexpr float BETWEEN_RINGS = 2 * BellScript::SWING_TIME + BellScript::REST_TIME;
    indicator.Add<Animator>(AnimationClip(BETWEEN_RINGS).Looping().At(0, [&sound] { sound.BellRing(); }));
    return indicator;
}

void BuildUpgradeButton(SceneObject& root) {
    // Beside the wallet; on the board of a narrow screen, where the frame reaches that far, below the wallet's badge.
    PinToScreen(root.InLayer(Layer::Controls), {1, 1}, {-2.05F, -0.8F});
    PinElsewhereWhenNarrow(root, {-0.8F, -2.95F}, "BoardScene");
    auto& script = root.Add<UpgradeButton>();
    script.progressBarTemplate = BuildUpgradesMenu;
    // Holds a reference to the script, which sits on the root above the button and so is there as
    // long as the button can be tapped.
    const auto open = [&script] { script.Open(); };
    SceneObject& button = AddRoundButton(root, "UpgradeButton", "upgrade", {}, open, "UPGRADES").Object();
    // Like the wallet, it makes way for the button that closes a menu.
    button.Add<HideableSceneObject>();
    script.upgradesIndicator = AddUpgradeBell(button);
    // The hand stays in the button's layer, where the menu that the child opens covers it.
    AddHintPointer(button, EventManager::UPGRADE_AVAILABLE, {0, -0.3F}).GetChild("Pointer").InLayer(Layer::Controls, 1);
}

}  // namespace

void DescribeUpgrades(Resources& resources) {
    resources.AddTemplate(UpgradeButton::TEMPLATE, BuildUpgradeButton);
}

}  // namespace quillaby
