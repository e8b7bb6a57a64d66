/*
 * Gives the city tests a running game and shortcuts for common steps. The constructor launches the
 * city, static helpers change progress directly through the managers, and the others act through
 * taps and wait until the screen has caught up.
 */
#pragma once

#include <algorithm>

#include <fmt/format.h>

#include "menus/frame/MenuScript.h"
#include "progress/developer/AutomaticSolution.h"
#include "progress/stages/CityStagesManager.h"
#include "progress/wallet/WalletManager.h"
#include "puzzles/levels/LevelFactory.h"
#include "runtime/scene/World.h"
#include "support/ChessPlayer.h"
#include "support/GameTest.h"

namespace quillaby {

/// A child in the city, on a touch screen of the narrowest shape.
class CityTest : public testing::Test {
protected:
    Tested<ChessPlayer> game;

    CityTest() {
        game.usesFinger = true;
        // Set before the launch, so that the city starts with this size.
        game.host.window.size = {1024, 768};
        game.Launch("Main");
    }

    /// Solves a level's puzzles up to a coin at the first attempt, and earns their rewards.
    static void Solve(std::string_view level, CoinType upTo = CoinType::Gold) {
        for (Puzzle* puzzle : LevelFactory::GetLevel(level)->GetPuzzles()) {
            // Relies on CoinType being ordered from the cheapest coin upwards: with Bronze, the
            // puzzles worth silver or gold stay unsolved.
            if (puzzle->CoinType() <= upTo) AutomaticSolution::SetPuzzle(*puzzle, 100);
        }
    }

    // Sets the stage directly: no puzzle is solved and no coin is spent.
    static void Load(std::string_view level, Stage stage) {
        CityStagesManager::Instance().SetStage(level, StageName(stage));
    }

    static double Coins() { return WalletManager::Instance().GetAvailableInBronze(); }

    bool BellShows() { return game.Sees("ui/upgrade/bell"); }

    void WaitForMenu() {
        game.WaitUntil("a menu", [] {
            const auto* menu = World::Instance().Find<MenuScript>();
            // A menu can exist before it is open, so finding it is not enough.
            return menu && menu->IsOpen();
        });
    }

    void OpenUpgrades() {
        game.Tap("UpgradeButton");
        WaitForMenu();
    }

    void CloseUpgrades() {
        game.Tap("UpgradesMenu/Close");
        game.WaitUntil("the menu's end", [&] { return !game.Find("UpgradesMenu"); });
    }

    void Buy(int levelNumber) {
        game.Tap(fmt::format("LEVEL{}/Buy", levelNumber));
        // Gives the row time to finish its animation before the next step.
        game.Wait(1500ms);
    }

    void WaitToSee(const std::string& picture) {
        game.WaitUntil(picture, [&] { return game.Sees(picture); });
    }

    auto CountSeen(std::string_view picture) { return std::ranges::count(game.Pictures(), picture); }

    // Matches part of a clip's name, whereas CountSeen needs the whole picture name.
    auto CountHeard(std::string_view sound) {
        return std::ranges::count_if(
            game.host.media.played, [&](const auto& playing) { return playing.clip.find(sound) != std::string::npos; });
    }
};

}  // namespace quillaby
