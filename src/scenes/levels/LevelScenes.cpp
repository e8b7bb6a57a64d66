/*
 * Registers one scene for each of the nine levels and a single "SubLevelScene" that serves them
 * all. Both kinds start from BuildPlace, which lays down the scenery, the sounds, the listings and
 * the hint at the next lesson, and then add their own heading and buttons. A level scene knows its
 * place from the table, while the sub-level scene looks it up from the game's current level when
 * it is built.
 */
#include "scenes/levels/LevelScenes.h"

#include <algorithm>
#include <array>
#include <vector>

#include "app/Game.h"
#include "menus/listings/NextSubLevelHinter.h"
#include "menus/navigation/MenuOpeners.h"
#include "menus/navigation/SubScene.h"
#include "puzzles/levels/LevelFactory.h"
#include "runtime/scene/Resources.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Stagecraft.h"
#include "scenes/kit/Texts.h"
#include "scenes/levels/Listing.h"
#include "scenes/menus/MenuFrame.h"
#include "scenes/menus/Navigation.h"
#include "scenes/narrator/Help.h"
#include "ui/blink/Blinker.h"
#include "ui/layout/HideableSceneObject.h"

namespace quillaby {
namespace {

// The number picks the background, "levels/3", and the title's key, "LEVEL3". The level's name is
// what finds the level in the factory and the place for a sub-level scene.
struct LevelPlace {
    int number;
    const char* levelName;
    const char* sceneName;
    /// What the narrators tell there, if anything.
    const char* script = nullptr;
};

constexpr std::array<LevelPlace, 9> LEVEL_PLACES{{
    {1, LevelFactory::LEVEL1, "01.PieceMovesScene", "T1_0"},
    {2, LevelFactory::LEVEL2, "02.GameBasics", "T2"},
    {3, LevelFactory::LEVEL3, "03.BasicMatesScene", "T3"},
    {4, LevelFactory::LEVEL4, "04.SpecialMovesScene", "T4"},
    {5, LevelFactory::LEVEL5, "05.Tactics", "T5"},
    {6, LevelFactory::LEVEL6, "06.AdvancedMates", "T6"},
    {7, LevelFactory::LEVEL7, "07.Draws", "T7"},
    {8, LevelFactory::LEVEL8, "08.Strategy", "T8"},
    {9, LevelFactory::LEVEL9, "09.Champions"},
}};

constexpr Vec2 HEADING_POSITION{0, 4.35F};
constexpr float HEADING_SCALE = 0.9F;

/// How a level's listings stand in centred rows, as large as the narrowest screen allows.
struct ListingRows {
    int columns;
    float scale;
    float top;
    Vec2 step;

    // Up to 8 listings stand in rows of four, 9 or 10 in rows of five, and more in rows of six at
    // a smaller scale. Sixteen make rows of 6, 6 and 4; beyond 18 a fourth row would begin at 2.3
    // - 3 * 2.68 = -5.74.
    static ListingRows For(int count) {
        if (count <= 8) return {4, 1.25F, 1.95F, {2.9F, 3.72F}};
        if (count <= 10) return {5, 1.17F, 1.85F, {2.52F, 3.6F}};
        return {6, 0.95F, 2.3F, {2.1F, 2.68F}};
    }

    // Each row is centred by the number it really holds, so a short last row stands in the middle.
    // With 9 listings in rows of five, index 7 is the third of 4 in row 1: 2 - 1.5 = 0.5 steps
    // from the middle, which puts it at (1.26, -1.75).
    Vec2 Position(int index, int count) const {
        const int row = index / columns;
        const int inRow = std::min(columns, count - row * columns);
        const float fromMiddle = static_cast<float>(index % columns) - static_cast<float>(inRow - 1) / 2;
        return {step.x * fromMiddle, top - step.y * static_cast<float>(row)};
    }
};

void AddListings(SceneObject& scene, const Level& level) {
    const int count = level.GetSubLevelsCount();
    const ListingRows rows = ListingRows::For(count);
    SceneObject& listings = scene.Child("Listings");
    std::vector<Ref<Label>> captions;
    for (int index = 0; index < count; ++index) {
        ListingScript& listing = AddListing(listings, level.Name(), level.GetAllSubLevels()[index]->Name, index + 1);
        listing.Object().At(rows.Position(index, count)).Scaled(rows.scale);
        // Finds the label by the names of the objects: "Caption" within the listing, and "Text",
        // which AddText gives its object. Renaming either breaks this lookup.
        captions.emplace_back(listing.Object().GetChild("Caption").GetChild("Text").Get<Label>());
    }
    // A name with a word too long for its plate shrinks, and the others with it.
    ShareOneSize(listings, std::move(captions));
}

/// The next lesson blinks, and a hand points at it when the narrators have spoken.
void AddNextLessonHint(SceneObject& scene) {
    SceneObject& hint = AddHintPointer(scene, "HELPER_CLOSED", {});
    // AddPointingHand puts the hand on the tutorial layer; here it moves to that of the controls.
    hint.GetChild("Pointer").InLayer(Layer::Controls);
    hint.Add<NextSubLevelHinter>();
    auto& blinker = hint.Add<Blinker>();
    blinker.rythm = {{0.7F, 0.35F}};
    // Moves the whole hint, so the hand's own bobbing goes on undisturbed. The hand stands 0.3 to
    // the right of the target's position and 0.4 below it. The target is dereferenced, so it must
    // be set when this runs.
    blinker.targetUpdater = [&hint](Blinker& self) { hint.SetPosition(self.target->Position() + Vec2{0.3F, -0.4F}); };
}

void BuildPlace(SceneObject& scene, const LevelPlace& place) {
    AddScenery(scene, fmt::format("levels/{}", place.number));
    AddSideDecorations(scene);
    AddSceneSounds(scene, Sound::TempleEnter, BackgroundSound::Temple);
    // The factory's result is dereferenced at once, so each name in the table has to be one that
    // it knows.
    AddListings(scene, *LevelFactory::GetLevel(place.levelName));
    AddNextLessonHint(scene);
}

void BuildLevelScene(SceneObject& scene, const LevelPlace& place) {
    BuildPlace(scene, place);
    AddMenuTitle(scene, fmt::format("LEVEL{}", place.number), HEADING_POSITION)
        .Scaled(HEADING_SCALE)
        .Add<HideableSceneObject>();
    AddCityButton(scene, Corner::TopLeft, 0);
    AddSettingsButton(scene);
    // A place without a script, such as the ninth, gets neither the help runner nor the help
    // button. Whatever every level needs has to be added above this line.
    if (!place.script) return;
    AddHelpRunner(scene, place.script);
    PinToCorner(AddHelpButton(scene, {}).Object(), Corner::BottomRight);
}

// Falls back to the first place when there is no current level or its name is not in the table, so
// a sub-level scene can be built in either case.
const LevelPlace& CurrentPlace() {
    const Level* level = Game::Instance().CurrentLevel;
    for (const LevelPlace& place : LEVEL_PLACES) {
        if (level && level->Name() == place.levelName) return place;
    }
    return LEVEL_PLACES.front();
}

void BuildSubLevelScene(SceneObject& scene) {
    BuildPlace(scene, CurrentPlace());
    SceneObject& plate = scene.Child("Title").At(HEADING_POSITION).Scaled(HEADING_SCALE).Picture("ui/menu/title");
    // The header starts out empty; no text is given to it here.
    AddLabel(plate, "Header", {}, {.size = 0.52F, .box = {5.4F, 0.75F}}, Palette::WHITE);
    plate.Add<SubScene>();
    plate.Add<HideableSceneObject>();
    PinToCorner(AddRoundButton(scene, "City", "city", {}, SubScene::BackToMain, "HOME").Object(), Corner::TopLeft);
    AddUserButton(scene, Corner::BottomRight, 0);
    // An empty action is passed here, and a GearWheel is added to the same object.
    SceneObject& gear = AddRoundButton(scene, "Settings", "settings", {}, {}, "SETTINGS").Object();
    PinToCorner(gear, Corner::BottomLeft).Add<GearWheel>();
}

}  // namespace

void DescribeLevelScenes(Resources& resources) {
    for (const LevelPlace& place : LEVEL_PLACES) {
        // The builder keeps a reference to the table's entry and may run long after this loop.
        // That holds because the table has static storage; a reference to a local copy would
        // dangle.
        resources.AddScene(place.sceneName, [&place](SceneObject& scene) { BuildLevelScene(scene, place); });
    }
    resources.AddScene("SubLevelScene", BuildSubLevelScene);
}

}  // namespace quillaby
