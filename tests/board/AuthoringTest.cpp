/*
 * Builds puzzles on the board as a developer would and compares the line of source text that comes
 * out on the clipboard and in the text fields. The fixture opens the build panel once, and Begin()
 * then enters a position and starts a puzzle. Moves and arrows made on the board are gathered into
 * the line as they are played. The last test takes the plain board fixture instead, to see the
 * panel missing.
 */
#include <gmock/gmock.h>

#include "board/BoardSceneTest.h"
#include "puzzles/solution/ArrowDef.h"
#include "runtime/controls/InputField.h"

namespace quillaby {
namespace {

class AuthoringTest : public BoardSceneTest {
protected:
    AuthoringTest() {
        // Has to be set before the launch, since the Build button is there only for a developer.
        game.host.device.info.developer = true;
        game.Launch("BoardScene");
        game.Tap("Build");
    }

    void Begin(const char* field, const char* fen, const char* button) {
        game.Tap(field);
        game.Type(fen);
        game.Tap(button);
    }
};

TEST_F(AuthoringTest, TheBuilderWritesALineOfSourceText) {
    // The blanks around the position are typed on purpose; they are missing from the expected
    // line.
    Begin("FEN", " 6k1/r4ppp/8/8/8/7P/5PP1/3R2K1 w - - 0 1 ", "NEW_PUZZLE");
    game.Board().ShowArrow("d1", "d8", ArrowDef::GREEN);
    game.Board().ShowArrow("a7", "a8", ArrowDef::RED);
    game.Play("Rd1d2");
    game.Play("ra7a1");
    // From here on the opponent's turn is filled with "-", which is why both king and rook move
    // are followed by one below.
    game.Tap("AutoSkip");
    game.Play("Kg1h2");
    game.Play("Rd2d3");

    // Green is the default and gets no suffix. The arrow a1g1:red was not drawn by hand: it shows
    // the check that the rook on a1 gives to the king on g1.
    const char* line = R"(result.Add(new Puzzle("", "6k1/r4ppp/8/8/8/7P/5PP1/3R2K1 w - - 0 1", )"
                       R"("Rd1d2 ra7a1 Kg1h2 - Rd2d3 -").AddArrows("d1d8","a7a8:red","a1g1:red"));)";
    EXPECT_EQ(game.host.window.clipboard, line);
    EXPECT_EQ(game.Object("Result").Get<InputField>().Value(), line);
}

TEST_F(AuthoringTest, TheBoardsOwnLineIsShownWhenTheNextPuzzleBegins) {
    game.Tap("NEW_PUZZLE");
    Begin("fen", "8/8/8/8/8/8/8/3R4 w - - 0 1", "NEXT_PUZZLE");
    game.Play("Rd1d8");
    game.Tap("NEXT_PUZZLE");
    EXPECT_EQ(game.Object("puzzleResult").Get<InputField>().Value(),
              R"(result.Add(new Puzzle("8/8/8/8/8/8/8/3R4 w - - 0 1", " Rd1d8 -"));)");
}

TEST_F(AuthoringTest, ATextThatIsNoPositionIsRefusedAndLosesNothing) {
    game.Tap("NEW_PUZZLE");
    game.Play("Pe2e4");
    // The refused text must leave the puzzle in progress alone. Black's answer is still accepted
    // after the message, and both moves stand in one solution.
    Begin("FEN", "nonsense", "NEW_PUZZLE");
    game.Wait(1s);
    game.Tap("Message/Close");
    game.Wait(1s);
    game.Play("pe7e5");
    EXPECT_THAT(game.host.window.clipboard, testing::HasSubstr("\"Pe2e4 pe7e5\""));
}

// Uses BoardSceneTest directly, because the constructor of AuthoringTest would switch the
// developer mode on.
TEST_F(BoardSceneTest, AChildIsShownNothingOfAuthoring) {
    game.Launch("BoardScene");
    EXPECT_EQ(game.Find("Build"), nullptr);
}

}  // namespace
}  // namespace quillaby
