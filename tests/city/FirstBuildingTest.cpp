/*
 * Walks the way of a new player, from the pyramid through lessons and puzzles to the first
 * purchase. Progress and coins come from puzzles solved on the board, not from the shortcuts of
 * CityTest, so the tests cover the whole chain up to a relaunch.
 */
#include "city/CityTest.h"
#include "menus/grid/PuzzleEntryScript.h"

namespace quillaby {
namespace {

/// Everything here is done by taps, from an empty store.
class FirstBuildingTest : public CityTest {
protected:
    void StartLesson(std::string_view lesson) {
        game.TapAt(game.Object(lesson).Position());
        WaitForMenu();
        game.Tap("2");  // the first tile is the walk-through's
        game.WaitForScene("BoardScene");
    }
};

TEST_F(FirstBuildingTest, ASolvedPuzzlePointsAtThePurseAndShowsItsBeetlesInTheReopenedGrid) {
    game.Tap("pyramid");
    StartLesson("Rook Moves");
    bool pursePointedAt = false;
    // The pointer may be gone by the time the puzzle is solved, so it is looked for in each frame.
    // The hook refers to a local variable and is removed once the puzzle is done.
    game.eachFrame = [&] { pursePointedAt = pursePointedAt || game.Find("Wallet/Hint/Pointer"); };
    game.SolvePuzzle();
    game.eachFrame = {};
    EXPECT_TRUE(pursePointedAt);
    EXPECT_NEAR(Coins(), 10, 0.001);

    game.Tap("Back");
    WaitForMenu();
    EXPECT_EQ(game.SceneName(), "01.PieceMovesScene");
    EXPECT_EQ(CountSeen("ui/tile/beetle"), 3);
    EXPECT_TRUE(game.Object("2").Get<PuzzleEntryScript>().IsFullProgress());
}

TEST_F(FirstBuildingTest, LessonsEarnTheBronzePyramidWhichStillStandsAfterACrash) {
    game.Tap("pyramid");
    // Solves puzzles lesson by lesson until the bell shows that an upgrade can be bought; a lesson
    // also ends when the game leaves the board.
    for (const auto& lesson : LevelFactory::GetFirstLevel().GetAllSubLevels()) {
        StartLesson(lesson->Name);
        while (game.SceneName() == "BoardScene" && !BellShows()) game.SolvePuzzle();
        if (BellShows()) break;
    }
    ASSERT_TRUE(BellShows());
    const double earned = Coins();

    OpenUpgrades();
    Buy(1);
    CloseUpgrades();
    game.WaitForScene("Main");
    WaitToSee("city/scaffold");
    EXPECT_TRUE(game.Sees("city/pyramid/ruin") && game.Heard("RenovationInProgress"));
    WaitToSee("city/pyramid/bronze");
    game.Wait(6s);
    // The new stage is visible well before the work ends: the scaffold outlasts it by six to eight
    // seconds, and the torches light up after that.
    EXPECT_TRUE(game.Sees("city/scaffold") && !game.Sees("city/torch-on"));
    game.Wait(2s);
    EXPECT_FALSE(game.Sees("city/scaffold"));
    EXPECT_EQ(CountSeen("city/torch-on"), 2);

    game.Kill();
    game.Launch("Main");
    EXPECT_TRUE(game.Sees("city/pyramid/bronze") && !game.Sees("city/scaffold"));
    // The purchase took 256, and the kill must not bring it back.
    EXPECT_NEAR(Coins(), earned - 256, 3.5);  // each of the three coins is stored whole
}

}  // namespace
}  // namespace quillaby
