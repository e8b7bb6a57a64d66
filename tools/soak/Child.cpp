/*
 * Plays one device by taps: it finds the next unsolved puzzle in the game's own state, walks from
 * the city through the level and the grid to the board, and comes back. Solving, buying and
 * joining all set out from the city, so Start has to come first. The levels and the login are read
 * through singletons, so CurrentRun is called before they are read, to make them this device's. A
 * step that can't go on throws PlayerStuck, which only the wait for a login catches here.
 */
#include "Child.h"

#include <array>
#include <utility>

#include <fmt/format.h>

#include "menus/grid/PuzzleEntryScript.h"
#include "puzzles/levels/LevelFactory.h"
#include "runtime/scene/World.h"
#include "services/account/LoginManager.h"

namespace quillaby {
namespace {

/// The buildings of the levels that are played on the board alone, in the order of the course.
constexpr std::array<std::pair<const char*, const char*>, 2> BUILDINGS{{
    {"pyramid", LevelFactory::LEVEL1},
    {"temple3", LevelFactory::LEVEL3},
}};

// One password serves every account, so a device can log in to an account that another one
// registered.
constexpr const char* PASSWORD = "open sesame";

/// The open grid's tile for a puzzle.
std::string TileOf(int puzzleIndex) {
    // Tiles are there to be found only while the grid is open. Indices count from 0 and the
    // message from 1.
    for (const auto* tile : World::Instance().FindAll<PuzzleEntryScript>()) {
        if (tile->PuzzleIndx == puzzleIndex) return tile->Object().name;
    }
    throw PlayerStuck(fmt::format("The grid has no tile for puzzle {}", puzzleIndex + 1));
}

struct Next {
    std::string building;
    std::string lesson;
    int puzzle = 0;
};

/// The course's first puzzle that was never solved.
std::optional<Next> NextPuzzle() {
    // Goes by building, then lesson, then place in the lesson, so a gap comes before anything
    // later: with puzzles 0, 1 and 3 solved, the answer is 2.
    for (const auto& [building, name] : BUILDINGS) {
        for (const auto& lesson : LevelFactory::GetLevel(name)->GetAllSubLevels()) {
            const auto& puzzles = lesson->GetPuzzles();
            for (std::size_t index = 0; index < puzzles.size(); ++index) {
                if (!puzzles[index]->Status.IsCompleted()) return Next{building, lesson->Name, static_cast<int>(index)};
            }
        }
    }
    return std::nullopt;
}

}  // namespace

// The network's server and the frame hook keep pointers to this object and its line, so a Child
// must stay where it was made; the soak holds each through a unique_ptr.
Child::Child(std::uint32_t seed, std::mt19937& random, int backendPort) : line(random), random_(random) {
    game.seed = seed;
    game.usesFinger = true;
    game.host.window.size = {1024, 768};
    game.host.device.settings["QUILLABY_LOCAL_HOST"] = fmt::format("127.0.0.1:{}", backendPort);
    game.host.network.server = line.Server();
    game.eachFrame = [this] {
        game.host.network.requests.clear();
        line.EachFrame();
    };
}

// More than a query: it switches to this device's run, and a login once seen stays noted in
// hasJoined, even after a logout or a relaunch.
bool Child::IsLoggedIn() {
    game.CurrentRun();
    const bool loggedIn = LoginManager::Instance().IsLoggedIn();
    hasJoined = hasJoined || loggedIn;
    return loggedIn;
}

void Child::Start() {
    // Set before the launch, so that a device that gets stuck while starting counts as running and
    // its caller can kill it.
    isRunning_ = true;
    game.Launch("Main");
    game.Arrive("Main");
    game.Wait(1s);  // the token login's answer
    if (shown) shown();
}

void Child::Kill() {
    game.Kill();
    isRunning_ = false;
}

void Child::Quit() {
    game.Quit();
    isRunning_ = false;
}

void Child::SolveSome(int puzzles) {
    // Must come before NextPuzzle, which would otherwise read the progress of whichever device ran
    // last.
    game.CurrentRun();
    const auto next = NextPuzzle();
    if (!next) return;
    game.TapWhenFree(next->building);
    game.WaitUntil("the level's scene", [this] { return game.SceneName() != "Main"; });
    const std::string scene = game.SceneName();
    game.Arrive(scene);
    game.TapAt(game.Object(next->lesson).Position());
    game.WaitUntil("the grid", [this] { return game.IsMenuOpen(); });
    game.TapWhenFree(TileOf(next->puzzle));
    game.Arrive("BoardScene");
    // Ends early when the game leaves the board by itself, so fewer puzzles may be solved than
    // asked for.
    for (int solved = 0; solved < puzzles && game.SceneName() == "BoardScene"; ++solved) {
        game.SolvePuzzle();
        if (shown) shown();
    }
    // The board may be closed already; either way the level's scene comes next, and a grid that
    // reopened there has to be closed before the way to the city is free.
    if (game.SceneName() == "BoardScene") game.TapWhenFree("Back");
    game.Arrive(scene);
    if (game.IsMenuOpen()) game.TapWhenFree("Close");
    game.TapWhenFree("City");
    game.Arrive("Main");
}

void Child::BuyUpgrades() {
    if (!game.CanTap("UpgradeButton")) return;
    game.TapWhenFree("UpgradeButton");
    game.WaitUntil("the upgrades", [this] { return game.IsMenuOpen(); });
    game.Wait(1s);
    // Each purchase changes what can be afforded, so the search starts again at LEVEL1 after it
    // and ends with a pass that finds no button to tap.
    for (bool bought = true; bought;) {
        bought = false;
        for (int level = 1; level <= 8 && !bought; ++level) {
            const std::string buy = fmt::format("LEVEL{}/Buy", level);
            if (!game.CanTap(buy)) continue;
            game.Tap(buy);
            game.Wait(1.5s);
            if (shown) shown();
            bought = true;
        }
    }
    game.TapWhenFree("UpgradesMenu/Close");
    game.WaitUntil("the menu's end", [this] { return !game.Find("UpgradesMenu"); });
    game.Arrive("Main");
    game.Wait(10s);  // the buildings rise
}

void Child::Join() {
    game.TapWhenFree("tent");
    game.Arrive("Tent");
    const bool joined = mayRegister ? Register() : LogIn();
    if (shown) shown();
    // A failed attempt ends the run, so the caller has to Start the device again. The screen is
    // recorded first, while the run is still there.
    if (!joined) Quit();
}

bool Child::Register() {
    game.TapWhenFree("LoginOrLogout");
    game.Wait(0.7s);
    game.TapWhenFree("SignUp/REGISTER");
    game.Wait(0.7s);
    // The order is that of the form's fields: Tab leads from one to the next, and no field is
    // tapped.
    for (const std::string_view entry :
         {std::string_view(username), std::string_view("parent@example.org"), std::string_view(PASSWORD)}) {
        game.Type(entry);
        game.Hit(Key::Tab);
    }
    game.Hit(Key::Return);
    game.Wait(0.7s);
    for (const char digit : game.GateAnswer()) game.TapWhenFree(fmt::format("Keypad/{}", digit));
    game.Wait(0.7s);
    if (AwaitLogin()) return true;
    // A registration whose answer was lost made the account all the same.
    if (game.Reads("already taken")) mayRegister = false;
    return false;
}

bool Child::LogIn() {
    game.TapWhenFree("LoginOrLogout");
    game.Wait(0.7s);
    for (const auto& [field, text] :
         {std::pair{"Login/Username", username}, std::pair{"Login/Password", std::string(PASSWORD)}}) {
        game.TapWhenFree(field);
        // Selects what the field already holds, so that the typed text replaces it.
        game.Hit(Key::SelectAll);
        game.Type(text);
    }
    game.TapWhenFree("Submit/LOGIN");
    return AwaitLogin();
}

bool Child::AwaitLogin() {
    try {
        // Waits for the return to the city as well as the login. Running out of time is an
        // expected outcome on a bad line, so it becomes false instead of an exception.
        game.WaitUntil(
            "the login", [this] { return IsLoggedIn() && game.SceneName() == "Main"; }, 20s);
    } catch (const PlayerStuck&) {
        return false;
    }
    game.Arrive("Main");
    return true;
}

}  // namespace quillaby
