/*
 * Plays the level scenes with simulated taps, swipes and hovering, and checks what is drawn, what
 * blinks and which puzzle the game is handed. Visit launches a level scene and leaves its level in
 * `level`, so it comes before OpenGrid, SetRates or any other use of that pointer. OpenGrid brings
 * up a lesson's tiles, and TapAndArrive follows a tile or button into another scene. Rates and
 * coin types are written straight into the level that the game itself uses, and show in a grid
 * opened, or a scene loaded, afterwards.
 */
#include <set>

#include "app/Game.h"
#include "menus/decorations/SideScript.h"
#include "menus/frame/MenuScript.h"
#include "menus/grid/PuzzleEntriesContainerScript.h"
#include "menus/grid/PuzzleEntryScript.h"
#include "menus/grid/WalkmeEntryScript.h"
#include "menus/listings/ListingIconScript.h"
#include "menus/listings/ListingScript.h"
#include "puzzles/levels/LevelFactory.h"
#include "runtime/input/Collider.h"
#include "runtime/render/Camera.h"
#include "runtime/render/SpriteRenderer.h"
#include "runtime/scene/Resources.h"
#include "scenes/levels/Lessons.h"
#include "scenes/menus/Navigation.h"
#include "support/GameTest.h"

namespace quillaby {
namespace {

using testing::ElementsAre;

// Pairs the name of a scene with the LevelFactory key of the level that it shows. The two must
// match, or the lessons looked up in `level` would not be the ones on the screen.
struct LevelScene {
    const char* scene;
    const char* level;
};

constexpr LevelScene PIECE_MOVES{"01.PieceMovesScene", LevelFactory::LEVEL1};
constexpr LevelScene GAME_BASICS{"02.GameBasics", LevelFactory::LEVEL2};
constexpr LevelScene TACTICS{"05.Tactics", LevelFactory::LEVEL5};

/// The level scenes on the narrowest touch screen. The scenes that they lead to hold nothing but a way back.
class LessonMenusTest : public GameTest {
protected:
    // The window size, the finger and the `prepare` hook are set before Launch, so that the game
    // starts with them. `level` is the factory's own object, which lets tests compare it with the
    // game's current level by address.
    void Visit(const LevelScene& place) {
        game.host.window.size = {1024, 768};
        game.usesFinger = true;
        game.prepare = [] {
            for (const char* scene : {"BoardScene", "Scales", "Main"}) {
                Resources::Instance().AddScene(scene, [](SceneObject& root) { AddBackButton(root); });
            }
        };
        game.Launch(place.scene);
        game.Wait(0.5s);
        level = LevelFactory::GetLevel(place.level);
    }

    // Only for a lesson whose listing opens a grid. "Scales" leads to a scene instead, and the
    // wait for a menu would not be met.
    void OpenGrid(const std::string& lesson) {
        game.TapAt(game.Object(lesson).Position());
        WaitForGrid();
    }

    // Also used without a tap, when the grid reopens by itself after the way back from the board.
    void WaitForGrid() {
        game.WaitUntil("the grid", [this] { return game.IsMenuOpen(); });
    }

    // Waits twice, since the new scene can be current before its back button takes a tap. `object`
    // is not touched after the tap, so it may vanish with the scene that it belongs to.
    void TapAndArrive(SceneObject& object, std::string_view scene) {
        game.Tap(object);
        game.WaitForScene(scene);
        game.WaitUntil("the way back", [&] { return game.CanTap("Back"); });
    }

    /// Sets the rates of a lesson's first puzzles.
    void SetRates(std::string_view lesson, const std::vector<double>& rates) {
        // Rates go to puzzles 0, 1, 2 and so on; puzzles beyond the end of the list keep the rate
        // they had, and an empty list changes nothing.
        int index = 0;
        for (const double rate : rates) level->GetSubLevel(lesson)->GetPuzzle(index++).Status.SetSuccessRate(rate);
    }

    /// The names of the tiles or listings, within `parent`, whose highlight shows at some time in two seconds.
    std::vector<std::string> Blinking(SceneObject& parent) {
        std::set<std::string> names;
        // The 120 steps make up the two seconds. Looking in every frame catches a highlight that
        // is off for part of its blinking, and the set merges repeated sightings and returns the
        // names in alphabetical order, whatever their place on the screen.
        for (int frame = 0; frame < 120; ++frame) {
            game.Step();
            for (const SceneObject* object : parent.Subtree()) {
                if (object->name == "Select") names.insert(object->Parent()->name);
            }
        }
        return {names.begin(), names.end()};
    }

    SceneObject& Grid() { return game.The<PuzzleEntriesContainerScript>().Object(); }
    // True as soon as a menu exists, even while it is still opening or closing, whereas
    // WaitForGrid holds out until the menu is open.
    static bool IsAnyMenu() { return World::Instance().Find<MenuScript>() != nullptr; }

    Level* level = nullptr;
};

class EveryLevelSceneTest : public LessonMenusTest, public testing::WithParamInterface<LevelScene> {
protected:
    // Two opposite corners are enough, because both rectangles have their sides along the axes.
    static bool IsWhollyInView(const SceneObject& object) {
        const Rect view = Camera::Instance().View();
        const Rect bounds = object.Get<Collider>().Bounds();
        return view.Contains(bounds.min) && view.Contains(bounds.max);
    }
};

TEST_P(EveryLevelSceneTest, ShowsEachLessonWithItsOwnPictureAndCaption) {
    Visit(GetParam());
    for (const auto& lesson : level->GetAllSubLevels()) {
        SCOPED_TRACE(lesson->Name);
        const SceneObject& listing = game.Object(lesson->Name);
        EXPECT_TRUE(IsWhollyInView(listing));
        EXPECT_TRUE(game.Sees(LessonPicture(lesson->Name).Path()));
        const std::string caption = listing.GetChild("Caption/Text").Get<Label>().text;
        // A caption equal to its key would be the bare key shown to the player instead of a text.
        EXPECT_NE(caption, listing.Get<ListingScript>().CaptionKey);
        EXPECT_TRUE(game.Reads(caption));
    }
}

TEST_P(EveryLevelSceneTest, HandsEachPuzzleToTheBoardByTaps) {
    Visit(GetParam());
    for (const auto& lesson : level->GetAllSubLevels()) {
        // This listing opens a scene of its own and has no tiles to tap.
        if (lesson->Name == "Scales") continue;
        SCOPED_TRACE(lesson->Name);
        std::set<const Puzzle*> handed;
        for (std::size_t number = 0; number < lesson->GetPuzzles().size(); ++number) {
            // For a lesson's first puzzle no menu exists, so the listing is tapped. For the later
            // ones the grid has come back by itself and needs only to finish opening. The tile is
            // looked up again each time, as leaving for the board takes the old grid away.
            IsAnyMenu() ? WaitForGrid() : OpenGrid(lesson->Name);
            SceneObject& tile = Grid().FindAllInChildren<PuzzleEntryScript>().at(number)->Object();
            EXPECT_TRUE(IsWhollyInView(tile));
            TapAndArrive(tile, "BoardScene");

            ASSERT_EQ(Game::Instance().CurrentLevel, level);
            ASSERT_EQ(Game::Instance().GameMode, GameMode::Solve);
            ASSERT_EQ(level->GetCurrentSublevel(), lesson.get());
            // Holds addresses, so a puzzle handed over twice counts once. The size matches the
            // number of puzzles only if every tile led to a different one.
            handed.insert(lesson->GetNextPuzzle());
            game.Tap("Back");
            game.WaitForScene(GetParam().scene);
            ASSERT_EQ(IsAnyMenu(), lesson->IsNextPuzzle()) << "The grid reopens after every puzzle but the last";
        }
        EXPECT_EQ(handed.size(), lesson->GetPuzzles().size());
        // After a lesson's last puzzle there may be no grid to close. Where there is one, the wait
        // lets it vanish, so that IsAnyMenu is false when the next lesson begins.
        if (!IsAnyMenu()) continue;
        WaitForGrid();
        game.Tap("Close");
        game.Wait(0.6s);
    }
}

// The suffix of a test drops the number and the dot: "05.Tactics" becomes "Tactics". GoogleTest
// accepts only letters, digits and underscores there, so the dot has to go.
INSTANTIATE_TEST_SUITE_P(
    Levels, EveryLevelSceneTest,
    testing::Values(PIECE_MOVES, GAME_BASICS, LevelScene{"03.BasicMatesScene", LevelFactory::LEVEL3},
                    LevelScene{"04.SpecialMovesScene", LevelFactory::LEVEL4}, TACTICS,
                    LevelScene{"06.AdvancedMates", LevelFactory::LEVEL6}, LevelScene{"07.Draws", LevelFactory::LEVEL7},
                    LevelScene{"08.Strategy", LevelFactory::LEVEL8}, LevelScene{"09.Champions", LevelFactory::LEVEL9}),
    [](const auto& test) { return std::string(test.param.scene).substr(3); });

// Puzzle 0 is made gold, puzzle 2 silver and the rest bronze. The bronze ones therefore come first
// as 1, 3, 4 up to 23, followed by 2 and then 0.
TEST_F(LessonMenusTest, TilesRunFromBronzeToGoldAndKeepThePlayOrderWithinAMetal) {
    Visit(TACTICS);
    SubLevel& lesson = *level->GetSubLevel("Pin1");
    for (const auto& puzzle : lesson.GetPuzzles()) puzzle->Status.CoinType = CoinType::Bronze;
    lesson.GetPuzzle(0).Status.CoinType = CoinType::Gold;
    lesson.GetPuzzle(2).Status.CoinType = CoinType::Silver;
    OpenGrid("Pin1");

    std::vector<int> order;
    for (const auto* tile : Grid().FindAllInChildren<PuzzleEntryScript>()) order.push_back(tile->PuzzleIndx);
    EXPECT_THAT(order,
                ElementsAre(1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 2, 0));
    // Cells are named and numbered by their place, counted from 1, and not by the puzzle in them.
    // Cell 24 is the last place and holds puzzle 0, hence the gold. Cell 7 starts the second row
    // of six and so stands under cell 1.
    EXPECT_EQ(Grid().GetChild("24").Get<SpriteRenderer>().sprite.Path(), "ui/tile/gold");
    EXPECT_EQ(Grid().GetChild("24/Number").Get<Label>().text, "24");
    EXPECT_EQ(Grid().GetChild("7").Position().x, Grid().GetChild("1").Position().x) << "Six columns, for more than 20";
}

// The rates sit close to the steps: 0 gives no beetle, 20 and 66.5 give one, 66.6 and 80 give two,
// and 99.9 already gives three.
TEST_F(LessonMenusTest, BeetlesShowTheBestResult) {
    Visit(PIECE_MOVES);
    SetRates("Rook Moves", {0, 20, 66.5, 66.6, 80, 99.9});
    OpenGrid("Rook Moves");

    std::vector<std::size_t> beetles;
    for (const auto* tile : Grid().FindAllInChildren<PuzzleEntryScript>()) {
        // Leaves out the tiles whose rates were not set. The subtree includes the case itself, so
        // one is taken off to count just the beetles; a tile without progress counts as 0 and its
        // case is not looked at.
        if (tile->PuzzleIndx < 6)
            beetles.push_back(tile->IsProgress() ? tile->beetleCase->Object().Subtree().size() - 1 : 0);
    }
    EXPECT_THAT(beetles, ElementsAre(0, 1, 1, 2, 2, 3));
}

// Puzzle 0 sits in cell 2, puzzle 1 in cell 3 and so on. In the second case puzzle 2 has the rate
// 0, so cell 4 blinks, although puzzle 1 with its 80 is not perfect either: an unsolved puzzle
// goes first. In the third case none is unsolved and puzzle 1 has the lowest rate, 60, so cell 3
// blinks.
TEST_F(LessonMenusTest, TheTileToTryNextBlinks) {
    struct Case {
        std::vector<double> rates;
        std::vector<std::string> blinking;
        // Path of the highlight's frame that must be active, or null where no tile is to blink.
        const char* frame;
    };
    // Cell 1 is the walk-through's.
    const Case cases[] = {
        {{}, {"1"}, "1/Select/WithoutProgress"},
        {{100, 80, 0, 100}, {"4"}, "4/Select/WithoutProgress"},
        {{100, 60, 80, 100, 100}, {"3"}, "3/Select/WithProgress"},
        {{100, 100, 100, 100, 100}, {}, nullptr},
    };
    Visit({"04.SpecialMovesScene", LevelFactory::LEVEL4});
    for (const Case& test : cases) {
        // Rates last from case to case, which works because no list is shorter than the one before
        // it. Closing the grid and waiting at the end of the round makes the next one open with
        // the new rates.
        SetRates("En Passant", test.rates);
        OpenGrid("En Passant");
        EXPECT_EQ(Blinking(Grid()), test.blinking);
        EXPECT_TRUE(!test.frame || Grid().GetChild(test.frame).IsActive());
        game.Tap("Close");
        game.Wait(0.6s);
    }
}

TEST_F(LessonMenusTest, TheQuestionMarkStartsAWalkThroughFromWhichNoGridReopens) {
    Visit(PIECE_MOVES);
    OpenGrid("Knight Moves");
    EXPECT_TRUE(game.Reads("?"));
    TapAndArrive(game.The<WalkmeEntryScript>().Object(), "BoardScene");
    EXPECT_EQ(Game::Instance().GameMode, GameMode::WalkMe);
    EXPECT_TRUE(Game::Instance().WalkMeTemplate);
    // The walk-through uses the lesson's own first puzzle, so it is the game mode that tells it
    // from a tap on that puzzle's tile.
    EXPECT_EQ(level->GetCurrentSublevel()->GetNextPuzzle(), &level->GetSubLevel("Knight Moves")->GetPuzzle(0));

    game.Tap("Back");
    game.WaitForScene(PIECE_MOVES.scene);
    EXPECT_FALSE(IsAnyMenu());
}

TEST_F(LessonMenusTest, HastyPageTurnsEndOnOneGridAndStopAtTheLastLesson) {
    Visit(TACTICS);
    OpenGrid("Fork1");
    EXPECT_FALSE(game.CanTap("PREVIOUS"));
    // No wait between the taps, so pages are turned while earlier turns are still under way. Seven
    // turns lead from the first lesson to the last, and the one step back ends on "Double Check".
    for (int turn = 0; turn < 7; ++turn) game.Tap("NEXT");
    EXPECT_FALSE(game.CanTap("NEXT"));
    game.Tap("PREVIOUS");
    game.Wait(0.5s);

    // By now the grids turned away must be gone. The tap on cell 1 then shows that the one left
    // belongs to the lesson in its title.
    EXPECT_EQ(World::Instance().FindAll<PuzzleEntriesContainerScript>().size(), 1U);
    EXPECT_EQ(game.The<MenuScript>().Object().name, "Double CheckMenu");
    EXPECT_THAT(Blinking(Grid()), ElementsAre("1"));
    TapAndArrive(Grid().GetChild("1"), "BoardScene");
    EXPECT_EQ(level->CurrentSubLevelName, "Double Check");
}

TEST_F(LessonMenusTest, TheScalesOpenFromTheirListingAndFromTheNextLessonsGrid) {
    Visit(GAME_BASICS);
    game.TapAt(game.Object("Scales").Position());
    game.WaitForScene("Scales");
    game.Wait(1s);
    game.Tap("Back");
    game.WaitForScene(GAME_BASICS.scene);
    OpenGrid("Rook Captures");
    // The neighbour before "Rook Captures" has no grid, so the page button changes the scene
    // instead of turning a page.
    TapAndArrive(game.Object("PREVIOUS"), "Scales");
}

TEST_F(LessonMenusTest, ASwipeAcrossAListingOpensNothing) {
    Visit(TACTICS);
    const Vec2 start = game.Object("Pin1").Position();
    // One pixel in scene units, for a view ten units high on the 768 pixels that Visit sets. A
    // drag of 21 pixels, about 0.27 units, counts as a swipe, while 19 pixels, about 0.25, still
    // count as a tap.
    const float pixel = 10.0F / 768;
    game.Drag(start, start + Vec2{21 * pixel, 0});
    EXPECT_FALSE(IsAnyMenu());
    game.Drag(start, start + Vec2{19 * pixel, 0});
    EXPECT_TRUE(IsAnyMenu());
}

TEST_F(LessonMenusTest, ScarabsAndTheBlinkingListingFollowTheProgress) {
    Visit(PIECE_MOVES);
    EXPECT_THAT(Blinking(game.Object("Listings")), ElementsAre("Rook Moves"));

    SetRates("Rook Moves", std::vector<double>(13, 100));
    SetRates("Bishop Moves", std::vector<double>(10, 50));
    SetRates("Queen Moves", {100});
    // The listings on the screen were made before the rates changed, so the scene is loaded again.
    // Thirteen perfect rates then light three scarabs, ten halves light two and a single perfect
    // one lights one. "Queen Moves" blinks, as "Bishop Moves" is passed over despite its rates of
    // 50.
    World::Instance().LoadScene(PIECE_MOVES.scene);
    game.Step();
    std::vector<std::size_t> lit;
    for (const char* lesson : {"Rook Moves", "Bishop Moves", "Queen Moves", "King Moves"}) {
        lit.push_back(game.Object(lesson).GetChild("scarabsSmall").Subtree().size() - 1);
    }
    EXPECT_THAT(lit, ElementsAre(3, 2, 1, 0));
    EXPECT_THAT(Blinking(game.Object("Listings")), ElementsAre("Queen Moves"));
}

TEST_F(LessonMenusTest, AHoveredListingGrowsStopsBlinkingAndUnrollsItsTooltip) {
    Visit(PIECE_MOVES);
    // Has to follow Visit, which turns the finger on; hovering needs a mouse.
    game.usesFinger = false;
    SetRates("Rook Moves", {100});
    game.MoveTo(game.Object("Rook Moves").Position());
    game.Wait(0.4s);
    EXPECT_TRUE(game.Sees("lessons/rook-moves_large"));
    EXPECT_FALSE(game.Reads("%"));
    // Blinking also lets two seconds go by. The tooltip with its percentage is still missing after
    // the first 0.4 seconds and has unrolled by the end of this call.
    EXPECT_THAT(Blinking(game.Object("Listings")), testing::IsEmpty());
    EXPECT_TRUE(game.Reads("%"));

    game.MoveTo(game.Object("Bishop Moves").Position());
    EXPECT_FALSE(game.Sees("lessons/rook-moves_large"));
    EXPECT_FALSE(game.Reads("%"));
    EXPECT_THAT(Blinking(game.Object("Listings")), ElementsAre("Rook Moves"));
}

TEST_F(LessonMenusTest, IconsAreFoundByKeyInAnyCaseAndAnUnknownKeyKeepsTheScenesPicture) {
    Visit(TACTICS);
    auto& icon = game.Object("Mill").GetChild("Icon").Get<ListingIconScript>();
    // The first key is found in spite of its spaces and capitals. The second is unknown and must
    // leave the picture alone, so both rounds look for the same path.
    for (const char* key : {" T2_Knight ", "t7_zugzwang"}) {
        icon.Name = key;
        icon.Refresh();
        EXPECT_TRUE(game.Sees("lessons/knight-moves")) << key;
    }
    icon.ShowLarge();
    EXPECT_FLOAT_EQ(icon.Object().localScale.x, 1.09F);
}

TEST_F(LessonMenusTest, AHandPointsAtTheNextLessonWhenTheNarratorsLeave) {
    game.meetsNarrators = true;
    Visit(TACTICS);
    game.DismissNarrators();
    EXPECT_TRUE(game.Sees("ui/hand"));
    // The front-most collider under the hand is the listing itself, so the hand does not catch a
    // tap meant for the lesson.
    EXPECT_EQ(Collider::FrontMostAt(game.Object("Pointer").Position()), &game.Object("Fork1"));
}

TEST_F(LessonMenusTest, TheGeneralSceneListsTheCurrentLevelAndLeavesNoHistory) {
    Visit(TACTICS);
    // Set before the load, because this scene's name does not say which level to list; its header
    // and listings come from the current level.
    Game::Instance().CurrentLevel = LevelFactory::GetLevel(LevelFactory::LEVEL7);
    World::Instance().LoadScene("SubLevelScene");
    game.Wait(0.5s);
    EXPECT_EQ(game.Object("Header").Get<Label>().text, "Draws");
    EXPECT_TRUE(game.CanTap("Zugzwang"));
    TapAndArrive(game.Object("City"), "Main");
    EXPECT_FALSE(SceneChanger::IsHistory());
}

TEST_F(LessonMenusTest, OneSetOfSideLightsLastsFromSceneToSceneWithAtMostThreeLit) {
    Visit(TACTICS);
    // Taken in the first scene and compared after the next has loaded. Finding exactly this one
    // shows that it survived and that no second was made.
    const Ref<SideScript> sides = game.The<SideScript>();
    World::Instance().LoadScene(PIECE_MOVES.scene);

    // Has the type that std::count_if returns here, since std::max needs both its arguments to be
    // of one type.
    std::ptrdiff_t mostLit = 0;
    std::set<const SceneObject*> everBright;
    game.eachFrame = [&] {
        const auto& lights = sides->lights;
        mostLit = std::max(mostLit,
                           std::count_if(lights.begin(), lights.end(), [](auto& light) { return light->IsActive(); }));
        for (const auto& light : lights) {
            // Counts a light once it is fully opaque, not while it fades. More than six different
            // ones in thirty seconds show that the lit places change.
            if (light->IsActive() && light->Get<Renderer>().color.a == 1) everBright.insert(light.Get());
        }
    };
    game.Wait(30s);
    // The hook refers to local variables of this test, so it is removed before they go.
    game.eachFrame = nullptr;
    EXPECT_THAT(World::Instance().FindAll<SideScript>(), ElementsAre(sides.Get()));
    EXPECT_EQ(mostLit, 3);
    EXPECT_GT(everBright.size(), 6U);
}

}  // namespace
}  // namespace quillaby
