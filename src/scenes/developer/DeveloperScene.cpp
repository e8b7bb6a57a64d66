/*
 * Builds the city again as a workbench for developers, with the landscape and buildings of the
 * real one but other actions. A tap on a building with a scroll opens a panel for solving its
 * level or changing its scaffold. A camera with fires and dust clouds is laid over the buildings,
 * and a column of buttons starts the trials or leads to other scenes. The buildings must be made
 * before the camera, which looks them up by name to place the damage.
 */
#include "scenes/developer/DeveloperScene.h"

#include <fmt/format.h>

#include "app/SceneChanger.h"
#include "city/buildings/BuildingActions.h"
#include "city/effects/Earthquake.h"
#include "progress/developer/AutomaticSolution.h"
#include "progress/developer/PlaygroundBtn.h"
#include "runtime/scene/Resources.h"
#include "scenes/city/Town.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Palette.h"
#include "scenes/kit/Stagecraft.h"
#include "scenes/menus/Navigation.h"
#include "scenes/scales/PrototypeScene.h"
#include "ui/tooltips/TooltipScript.h"
#include "ui/widgets/MouseEventsPropagator.h"
#include "ui/widgets/XText.h"

namespace quillaby {
namespace {

void BuildAutoSolver(SceneObject& root, TooltipControlScript& scroll) {
    AddVeil(root.InLayer(Layer::Menu), Palette::VEIL).Add<XText>();
    float y = 2.4F;
    for (const CoinType coin : {CoinType::Bronze, CoinType::Silver, CoinType::Gold}) {
        float x = -4.2F;
        // Four columns at x = -4.2, -1.4, 1.4 and 4.2, under three rows for the coins at y = 2.4,
        // 1.1 and -0.2. The percentage is passed on as 40 to 100, not as a fraction.
        for (const int percentage : {40, 60, 80, 100}) {
            const std::string caption = fmt::format("{} {}%", CoinName(coin), percentage);
            auto& solver = AddWideButton(root, caption, "green_short", {x, y}, {}).Object().Add<AutomaticSolution>();
            solver.CoinType = coin;
            solver.Percentage = static_cast<float>(percentage);
            x += 2.8F;
        }
        y -= 1.3F;
    }
    // The scroll is dealt with first and the panel destroyed last, because this action belongs to
    // a button inside the panel.
    AddWideButton(root, "Raise to platinum", "blue_medium", {-2.4F, -2}, [&] {
        scroll.ShowScaffold();
        root.Destroy();
    });
    AddWideButton(root, "Scaffold on or off", "blue_medium", {2.4F, -2}, [&] {
        scroll.ToggleScaffold();
        root.Destroy();
    });
}

void AddBenchBuilding(SceneObject& scene, const Plot& plot) {
    SceneObject& building = AddBuilding(scene, plot);
    // Stands in for the plot's addAction, which is not called here, so a tap does not lead to the
    // building's usual place.
    building.Add<GeneralAction>();
    const auto* tooltip = building.FindInChildren<TooltipScript>(Search::All);
    // The tent and the workshop are built without a scroll, so they stop here and offer no panel.
    if (!tooltip) return;
    TooltipControlScript& scroll = *tooltip->control;
    scroll.automation = [&scroll](SceneObject& root) { BuildAutoSolver(root, scroll); };
    building.Add<MouseEventsPropagator>().onMouseUp = [&scroll] { scroll.ShowAutomation(); };
}

void AddQuakingCamera(SceneObject& scene) {
    SceneObject& camera = scene.Child("Main Camera").InLayer(Layer::Effects, 1);
    auto& shake = camera.Add<CameraShake>();
    for (const Plot& plot : Plots().first(8)) {
        // Levels 2, 4, 6 and 8 burn, the odd ones raise dust. Both lists keep the order of the
        // plots.
        const bool burns = plot.number % 2 == 0;
        // The camera is given no place of its own, so a building's position in the scene can be
        // used unchanged beneath it.
        SceneObject& damage = camera.Child("Damage").At(scene.GetChild(plot.name).localPosition).Hidden();
        damage.Picture(burns ? "city/fire" : "city/dust");
        damage.Add<Animator>(AnimationClip(0.4F).Looping().Stretch(damage, {{0, {1, 1}}, {0.2F, {-1, 1}, Ease::Jump}}));
        (burns ? shake.wildFires : shake.dustExplosions).emplace_back(damage);
    }
}

void AddBenchButtons(SceneObject& scene) {
    int slot = 0;
    const auto addButton = [&](const char* name, const char* symbol, Action action) -> SceneObject& {
        SceneObject& button = AddRoundButton(scene, name, symbol, {}, std::move(action), name).Object();
        // Counts up before use: the buttons take slots 1 to 5, and slot 0 is left free.
        return PinToCorner(button, Corner::TopLeft, ++slot);
    };
    AddBackButton(scene);
    // This button and the next have an empty action, as their work lies in the component added to
    // them.
    addButton("Next stage", "city", {}).Add<Earthquake>();
    addButton("Migrate", "reload", {}).Add<PlaygroundBtn>();
    addButton("Widgets", "options", [] { SceneChanger::LoadScene("Widgets"); });
    addButton("Narrators", "user", [] { SceneChanger::LoadScene("Narrators"); });
    addButton("Prototype", "chest", [] { SceneChanger::LoadScene(SCALES_PROTOTYPE_SCENE); });
}

void BuildDeveloperScene(SceneObject& scene) {
    AddLandscape(scene);
    for (const Plot& plot : Plots()) AddBenchBuilding(scene, plot);
    AddQuakingCamera(scene);
    AddBenchButtons(scene);
}

}  // namespace

void DescribeDeveloperScene(Resources& resources) {
    resources.AddScene(DEVELOPER_SCENE, BuildDeveloperScene);
}

}  // namespace quillaby
