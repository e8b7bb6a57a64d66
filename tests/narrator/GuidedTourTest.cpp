/*
 * Walks through the city in Ukrainian like a child who opens each palace and the lessons listed
 * for it, hearing the narrators at each stop. The tour ends by asking the stored marks whether
 * every script was shown, so a script that no stop on the route reaches makes it fail.
 */
#include "app/Game.h"
#include "narrator/HelperManager.h"
#include "support/GameTest.h"

namespace quillaby {
namespace {

struct Palace {
    const char* building;
    std::vector<const char*> demonstratedLessons;
};

TEST_F(GameTest, AChildWhoTapsThroughTheCityHearsEveryScriptAndSeesEveryWalkThrough) {
    const std::vector<Palace> PALACES{
        {"pyramid",
         {"Rook Moves", "Bishop Moves", "Queen Moves", "King Moves", "Knight Moves", "Pawn Moves", "Board Setup"}},
        {"temple2", {}},
        {"temple3", {}},
        {"temple4", {"Castle", "En Passant"}},
        {"temple5", {}},
        {"temple6", {}},
        {"temple7", {}},
        {"temple8", {}}};
    // The first hearing starts by itself; Help then brings a second one, which is dismissed.
    const auto hearTwice = [this] {
        game.HearNarrators();
        game.Tap("Help");
        game.DismissNarrators();
    };

    game.meetsNarrators = game.usesFinger = true;
    game.Launch("StartupScreen");
    game.Tap("uk");
    game.WaitForScene("Main");
    hearTwice();
    for (const Palace& palace : PALACES) {
        game.Tap(palace.building);
        hearTwice();
        for (const char* lesson : palace.demonstratedLessons) {
            game.Tap(lesson);
            game.Wait(1.5s);
            game.Tap("1");
            hearTwice();
            EXPECT_TRUE(game.CanTap("WalkMePiece/Continue")) << lesson;
            game.Tap("Back");
            game.Wait(0.5s);
        }
        game.Tap("City");
        game.Wait(1s);
    }

    for (const auto& [name, script] : HelperManager::Instance().GetItems()) {
        // The marks are kept by script and language, such as "T2_Ukrainian".
        EXPECT_TRUE(Game::Instance().GetGameData().HelperSettings.IsAlreadyShown(name + "_Ukrainian")) << name;
    }
}

}  // namespace
}  // namespace quillaby
