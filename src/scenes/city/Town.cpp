/*
 * Builds the city out of a fixed table of plots and the anchors painted into the landscape
 * picture. AddLandscape lays the scenery and starts its looping movers. AddBuilding then takes one
 * plot, finds its place and drawing order, and dresses it in one of two ways: a plot with a level
 * gets stages, scaffold, torches and scroll, one without gets a single fixed picture. Its tap area
 * is measured last, from the picture chosen on the way. The plot's addAction is left to the
 * caller, so that another scene can give the same building a different action.
 */
#include "scenes/city/Town.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "city/TentLoginIndicatorScript.h"
#include "city/buildings/BuildingActions.h"
#include "city/buildings/General.h"
#include "city/buildings/Hover.h"
#include "puzzles/levels/LevelFactory.h"
#include "runtime/base/Text.h"
#include "runtime/input/Collider.h"
#include "runtime/render/Camera.h"
#include "scenes/city/BuildingWorks.h"
#include "scenes/kit/Scroll.h"
#include "scenes/kit/Stagecraft.h"
#include "ui/layout/HideableSceneObject.h"
#include "ui/sound/SceneSounds.h"

namespace quillaby {
namespace {

constexpr const char* LANDSCAPE = "city/landscape";

// Turns a script type into a plain function, whose address fits Plot::addAction and can stand in a
// constant table.
template <class Script>
void LeadsTo(SceneObject& building) {
    building.Add<Script>();
}

// The order matters: callers take the first eight entries as levels 1 to 8, so a new plot must not
// be put among them. An empty level string makes AddBuilding choose the camp look, while number 0
// together with a level gives the scroll its arena sign.
constexpr std::array<Plot, 12> PLOTS{{
    {"pyramid", LevelFactory::LEVEL1, "LEVEL1", 1, LeadsTo<Pyramid>},
    {"temple2", LevelFactory::LEVEL2, "LEVEL2", 2, LeadsTo<Temple2>},
    {"temple3", LevelFactory::LEVEL3, "LEVEL3", 3, LeadsTo<Temple3>},
    {"temple4", LevelFactory::LEVEL4, "LEVEL4", 4, LeadsTo<Temple4>},
    {"temple5", LevelFactory::LEVEL5, "LEVEL5", 5, LeadsTo<Temple5>},
    {"temple6", LevelFactory::LEVEL6, "LEVEL6", 6, LeadsTo<Temple6>},
    {"temple7", LevelFactory::LEVEL7, "LEVEL7", 7, LeadsTo<Temple7>},
    {"temple8", LevelFactory::LEVEL8, "LEVEL8", 8, LeadsTo<Temple8>},
    {"lighthouse", LevelFactory::LEVEL9, "LEVEL9", 9, LeadsTo<Lighthouse>},
    {"arena", LevelFactory::LEVEL_ARENA, "ARENA", 0, LeadsTo<PlayingArena>},
    {"tent", "", "", 0, LeadsTo<Tent>},
    {"workshop", "", "", 0, LeadsTo<Workshop>},
}};

SceneObject& AddLife(SceneObject& land, const std::string& name, const std::string& anchor) {
    return land.Child(name).At(Sprite(LANDSCAPE).Anchor(anchor)).Picture("city/" + name);
}

/// Crosses the widest sky for ever, at so many units a second.
void AddDrifter(SceneObject& land, const std::string& name, float speed) {
    constexpr float SPAN = Camera::WIDEST_VIEW.x + 2.4F;
    SceneObject& drifter = AddLife(land, name, name);
    // Shifted by half a span, so that fmod works on values from 0 up; an anchor farther left than
    // -SPAN / 2 would make it negative. If SPAN were 20, a cloud at x = 3 would start at 13; after
    // 8 units, 21 wraps to 1, which puts it at -9, near the left edge. One loop covers exactly one
    // span, so its end meets its beginning without a jump.
    const float start = drifter.localPosition.x + SPAN / 2;
    drifter.Add<Animator>(AnimationClip(SPAN / speed).Looping().Drive(drifter, [=](SceneObject& object, float time) {
        object.localPosition.x = std::fmod(start + speed * time, SPAN) - SPAN / 2;
    }));
}

void AddBoat(SceneObject& land) {
    constexpr float CROSSING = 24;
    SceneObject& boat = AddLife(land, "boat", "boat-from");
    const Vec2 from = boat.localPosition;
    const Vec2 to = Sprite(LANDSCAPE).Anchor("boat-to");
    // Out for 24 seconds and back for 24. The jump to a width of -1 at the far shore mirrors the
    // boat for the way back, and the restart of the loop turns it round again.
    boat.Add<Animator>(AnimationClip(2 * CROSSING)
                           .Looping()
                           .Move(boat, {{0, from}, {CROSSING, to}, {2 * CROSSING, from}})
                           .Stretch(boat, {{0, {1, 1}}, {CROSSING, {-1, 1}, Ease::Jump}}));
}

void AddHippo(SceneObject& land) {
    SceneObject& hippo = AddLife(land, "hippo", "hippo");
    const Vec2 up = hippo.localPosition;
    hippo.Add<Animator>(AnimationClip(3.2F).Looping().Move(hippo, {{0, up}, {1.6F, up - Vec2{0, 0.07F}}, {3.2F, up}}));
}

void AddBuildingScroll(Hover& hover, const Plot& plot, Vec2 position) {
    // Where the screen ends below the door, the scroll stands beside it.
    constexpr float LOWEST = -4.5F;
    const float ground = hover.Object().localPosition.y;
    // With the ground at -3.5 and a label at -1.4, the scroll would lie at -4.9; it goes to {1.35,
    // -1} instead, which brings it back to -4.5.
    if (ground + position.y < LOWEST) position = {1.35F, LOWEST - ground};

    hover.tooltip = {.number = plot.number, .key = plot.title, .offset = position};
    hover.tooltipGO = AddScrollTooltip(hover.Object(), position);
    hover.tooltipGO->Object().InLayer(Layer::Effects).Add<HideableSceneObject>();
    if (plot.number == 0) hover.tooltipGO->iconSprite = "city/arena-sign";
}

void AddStages(SceneObject& object, const Plot& plot) {
    // The ruin is the picture to begin with. It has to be set before AddScaffold below, and
    // AddBuilding reads it afterwards for the tap area.
    auto& building = object.Picture(BuildingPicture(plot, "ruin")).Add<General>();
    building.levelName = plot.level;
    building.ruin = BuildingPicture(plot, "ruin");
    building.bronze = BuildingPicture(plot, "bronze");
    building.silver = BuildingPicture(plot, "silver");
    building.gold = BuildingPicture(plot, "gold");
    building.platinum = BuildingPicture(plot, "platinum");
    building.scaffold = AddScaffold(object);
    AddTorches(object);

    auto& hover = object.Add<Hover>();
    hover.ruinHover = BuildingPicture(plot, "ruin-highlight");
    hover.bronzeHover = BuildingPicture(plot, "bronze-highlight");
    hover.silverHover = BuildingPicture(plot, "silver-highlight");
    hover.goldHover = BuildingPicture(plot, "gold-highlight");
    hover.platinumHover = BuildingPicture(plot, "platinum-highlight");
    AddBuildingScroll(hover, plot, building.ruin.Anchor("label") - Vec2{0, 0.05F});
}

void AddCampLook(SceneObject& object, const Plot& plot) {
    const Sprite look = fmt::format("city/{}", plot.name);
    object.Picture(look).Add<ButtonSounds>().playOnMouseUp = false;
    // Reads the order that AddBuilding has given the object, so this cannot run before InLayer.
    // Two steps higher keeps the trim in front of its building and within the building's own ten
    // orders.
    SceneObject& trim = object.Child("Trim").InLayer(Layer::Default, *object.order + 2);
    if (object.name == "tent") {
        trim.Child("LoginBadge").At(look.Anchor("badge")).Picture("city/login-badge").Add<TentLoginIndicatorScript>();
    } else {
        AddSmoke(trim, "city/smoke-forward", look.Anchor("chimney"), {0.15F, 0.6F}, 0.2F, 3);
    }

    object.Add<SimpleHover>().hover = look.Path() + "-highlight";
}

}  // namespace

// The table lives as long as the program, so the span and references to its plots may be kept.
std::span<const Plot> Plots() {
    return PLOTS;
}

Sprite BuildingPicture(const Plot& plot, std::string_view look) {
    return fmt::format("city/{}/{}", plot.name, Text::Lower(look));
}

void AddLandscape(SceneObject& scene) {
    SceneObject& land = AddScenery(scene, LANDSCAPE);
    AddDrifter(land, "cloud1", 0.08F);
    AddDrifter(land, "cloud2", 0.05F);
    AddDrifter(land, "cloud3", 0.11F);
    AddDrifter(land, "birds", 0.25F);
    AddBoat(land);
    AddHippo(land);
}

SceneObject& AddBuilding(SceneObject& scene, const Plot& plot) {
    // What stands lower on the screen is nearer. Each building has ten orders for its parts.
    const Vec2 position = Sprite(LANDSCAPE).Anchor(plot.name);
    // A building at y = -2.37 gets 23 * 10 = 230, one at y = 1.5 gets -150. The cast drops the
    // decimals before the second factor, which keeps the orders in steps of ten; buildings within
    // the same tenth of a unit share one.
    const int order = static_cast<int>(-position.y * 10) * 10;
    SceneObject& object = scene.Child(plot.name).At(position).InLayer(Layer::Default, order);
    *plot.level != '\0' ? AddStages(object, plot) : AddCampLook(object, plot);

    // Both ways of dressing the building set its picture, so this must follow them. The pictures
    // used here need the anchors "tap-min" and "tap-max".
    const Sprite look = object.Get<SpriteRenderer>().sprite;
    object.Add<Collider>().area = Rect{look.Anchor("tap-min"), look.Anchor("tap-max")};
    return object;
}

}  // namespace quillaby
