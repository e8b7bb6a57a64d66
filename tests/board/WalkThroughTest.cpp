/*
 * Runs the lessons that play themselves on the board and follows them by their arrows, moves and
 * final positions. Open launches a lesson and records its moves in played; WatchToTheEnd then runs
 * the game until the replay button can be tapped. Open alone clears the record, so a replay adds
 * to it. Tests that need the narrators set meetsNarrators before Open.
 */
#include "app/Game.h"
#include "app/SceneChanger.h"
#include "board/squares/SquareManager.h"
#include "puzzles/levels/LevelFactory.h"
#include "runtime/base/Text.h"
#include "scenes/walkme/WalkThroughs.h"
#include "support/ChessPlayer.h"
#include "support/GameTest.h"
#include "ui/themes/ThemeManager.h"

namespace quillaby {
namespace {

class WalkThroughTest : public testing::Test {
protected:
    void Open(const std::string& lesson) {
        // The lesson is captured by value because the hook is stored in the game and outlives this
        // call.
        game.prepare = [lesson] {
            Game::Instance().CurrentLevel->CurrentSubLevelName = "Rook Moves";
            Game::Instance().GameMode = GameMode::WalkMe;
            Game::Instance().WalkMeTemplate = WalkThroughFor(lesson);
        };
        game.Launch("BoardScene");
        played.clear();
        // The subscription has to follow the launch, as it is tied to the board of the scene just
        // launched.
        game.Board().MovePlayed.Subscribe(game.Board(), [this](const std::string& move) { played.push_back(move); });
    }

    void WatchToTheEnd() {
        game.WaitUntil(
            "the end of the walk-through", [this] { return game.CanTap("WalkMePiece/Replay"); }, 40s);
    }

    Tested<ChessPlayer> game;
    std::vector<std::string> played;
};

TEST_F(WalkThroughTest, EachPlaysLegalMovesToThePositionThatItTeaches) {
    const std::map<std::string, std::string> ENDINGS{
        {"King Moves", "8/5K2/8/8/8/8/8/8"},
        {"Queen Moves", "8/2Q5/8/8/8/8/8/8"},
        {"Rook Moves", "8/6R1/8/8/8/8/8/8"},
        {"Bishop Moves", "8/8/8/B7/8/8/8/8"},
        {"Knight Moves", "8/8/8/2pNp3/8/8/8/8"},
        {"Pawn Moves", "8/8/3P4/8/8/8/8/8"},
        {"Castle", "2kr3r/ppp2ppp/8/8/8/8/PPP2PPP/R4RK1"},
        {"En Passant", "4k3/8/3P4/8/8/8/8/4K3"},
        {"Board Setup", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR"},
    };
    for (const auto& [lesson, ending] : ENDINGS) {
        SCOPED_TRACE(lesson);
        Open(lesson);
        EXPECT_TRUE(game.Reads("Skip"));
        WatchToTheEnd();
        EXPECT_TRUE(game.Reads("Let’s play!"));
        EXPECT_EQ(game.DrawnBoard(), ending);
        // Board Setup is compared on screen alone; in the other lessons the rules must reach the
        // same position as the drawing.
        if (lesson != "Board Setup") {
            EXPECT_EQ(game.RulesBoard(), ending) << "The rules refused a move";
        }
    }
}

TEST_F(WalkThroughTest, TheSquaresArePointedToLineByLine) {
    const std::map<std::string, std::string> ORDERS{
        {"Rook Moves", "d1 d2 d3 d5 d6 d7 d8 a4 b4 c4 e4 f4 g4 h4"},
        {"Bishop Moves", "a1 b2 c3 e5 f6 g7 h8 a7 b6 c5 e3 f2 g1"},
        {"Knight Moves", "b3 b5 c6 e6 f5 f3 e2 c2"},
        {"King Moves", "d3 d5 c4 e4 c3 e5 c5 e3"},
    };
    for (const auto& [lesson, order] : ORDERS) {
        Open(lesson);
        std::vector<std::string> pointedTo;
        // Samples the arrows at each step until the first move is played. "d4d1" contributes its
        // target, d1. An arrow that stays up for many steps is recorded once, since a square is
        // added only if it differs from the last.
        while (played.empty()) {
            for (const std::string& arrow : game.Board().squareManager->GetArrowStrings()) {
                const std::string square = arrow.substr(2, 2);
                if (pointedTo.empty() || pointedTo.back() != square) pointedTo.push_back(square);
            }
            game.Step();
        }
        EXPECT_EQ(Text::Join(pointedTo, " "), order);
    }
}

TEST_F(WalkThroughTest, AFlipAtAnyMomentGoesOnWithTheMovesThatAreLeft) {
    // The first pair is spelled out so that the type of the braced ones can be deduced from it.
    for (const auto& [lesson, lastSecond] :
         {std::pair{"Pawn Moves", 11.5F}, {"Castle", 9}, {"En Passant", 11.5F}, {"Board Setup", 3}}) {
        Open(lesson);
        WatchToTheEnd();
        const std::string ending = game.DrawnBoard();
        // A copy, since the next Open clears played.
        const std::vector<std::string> moves = played;
        // Tries a flip at steps of 0.35 s over the 7 s before lastSecond. Castle goes from 2 s up
        // to 9 s; for Board Setup 3 - 7 is below zero, so it starts at 0.
        for (float second = std::max(lastSecond - 7, 0.0F); second < lastSecond; second += 0.35F) {
            SCOPED_TRACE(fmt::format("{} after {} s", lesson, second));
            Open(lesson);
            game.Wait(Player::Duration(second));
            game.Tap("Flip");
            game.Wait(0.3s);
            WatchToTheEnd();
            EXPECT_TRUE(SquareManager::isFlipped());
            EXPECT_EQ(game.DrawnBoard(), ending);
            EXPECT_EQ(played, moves);
        }
    }
}

TEST_F(WalkThroughTest, ItGoesOnBehindTheSettingsWithNewPiecesInTheMiddleOfAMove) {
    Open("Rook Moves");
    game.Tap("Settings");
    game.WaitUntil("a move", [this] { return !played.empty(); });
    EXPECT_FALSE(game.CanTap("WalkMePiece/Continue"));
    game.Wait(1.2s);
    // The pieces are replaced 1.2 s after a move was reported, with the settings still open. The
    // list of three moves below shows that none is lost or repeated.
    ThemeManager::getInstance().ApplyPieces("Egypt1");
    game.Wait(20s);
    game.Tap("Close");
    WatchToTheEnd();
    EXPECT_THAT(played, testing::ElementsAre("Rd4b4", "Rb4b7", "Rb7g7"));
    EXPECT_TRUE(game.CanTap("WalkMePiece/Continue") && game.Reads("Let’s play!"));
}

TEST_F(WalkThroughTest, AReplayStartsOverAndTheChildCannotGetInItsWay) {
    Open("Rook Moves");
    WatchToTheEnd();
    game.Tap("WalkMePiece/Replay");
    EXPECT_TRUE(game.Reads("Skip"));
    // This drag must do nothing: the rook is still on d4 a second later, and Rd4d1 is absent from
    // the moves below.
    game.Drag("d4", "d1");
    game.Wait(1s);
    EXPECT_EQ(game.DrawnBoard(), "8/6p1/8/8/3R4/8/8/8");
    WatchToTheEnd();
    EXPECT_THAT(played, testing::ElementsAre("Rd4b4", "Rb4b7", "Rb7g7", "Rd4b4", "Rb4b7", "Rb7g7"));
}

TEST_F(WalkThroughTest, ItWaitsForTheNarratorsWhomHelpBringsBack) {
    game.meetsNarrators = true;
    Open("Castle");
    game.Wait(30s);
    EXPECT_THAT(played, testing::IsEmpty());
    game.HearNarrators();
    WatchToTheEnd();

    game.Tap("Help");
    game.WaitForNarrators();
    EXPECT_TRUE(game.Reads("Castling keeps the king safe."));
    game.DismissNarrators();
    // Help repeats the explanation alone. The replay button is still there, so the walk-through
    // has not started over.
    EXPECT_TRUE(game.CanTap("WalkMePiece/Replay"));
}

TEST_F(WalkThroughTest, ItCanBeSkippedOrLeftAtAnyMoment) {
    game.meetsNarrators = true;
    // At each of these moments the tap must end the lesson, remove its objects and leave the game
    // in solving mode.
    for (const auto moment : {1s, 12s, 19s, 22s}) {
        Open("Rook Moves");
        game.Wait(moment);
        game.Tap("WalkMePiece/Continue");
        game.Wait(3s);
        EXPECT_EQ(Game::Instance().GameMode, GameMode::Solve);
        EXPECT_FALSE(game.Find("WalkMePiece") || game.Find("Helper") || SceneChanger::IsHistory());
    }
    Open("Rook Moves");
    game.WaitUntil("a move", [this] { return !played.empty(); });
    game.Wait(1.2s);
    game.Tap("City");
    game.WaitForScene("Main");
    game.DismissNarrators();
}

}  // namespace
}  // namespace quillaby
