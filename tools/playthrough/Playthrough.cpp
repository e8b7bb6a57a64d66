#include "Playthrough.h"

#include <array>
#include <utility>

#include <fmt/format.h>

#include "menus/grid/PuzzleEntryScript.h"
#include "menus/grid/WalkmeEntryScript.h"
#include "progress/stages/CityStagesManager.h"
#include "puzzles/levels/LevelFactory.h"
#include "runtime/scene/World.h"
#include "support/Weighing.h"

namespace quillaby {
namespace {

/// The city's buildings, in the order in which a child learns.
constexpr std::array<std::pair<const char*, const char*>, 9> BUILDINGS{{
    {"pyramid", LevelFactory::LEVEL1},
    {"temple2", LevelFactory::LEVEL2},
    {"temple3", LevelFactory::LEVEL3},
    {"temple4", LevelFactory::LEVEL4},
    {"temple5", LevelFactory::LEVEL5},
    {"temple6", LevelFactory::LEVEL6},
    {"temple7", LevelFactory::LEVEL7},
    {"temple8", LevelFactory::LEVEL8},
    {"lighthouse", LevelFactory::LEVEL9},
}};

constexpr std::array LANGUAGES{"en", "he", "ar", "ru", "uk"};

/// The buildings that are bought with coins; the arena and the lighthouse rise by themselves.
constexpr int BOUGHT_BUILDINGS = 8;

/// The name of the open grid's tile for a puzzle, which is its place among the tiles.
std::string TileOf(int puzzleIndex) {
    for (const auto* tile : World::Instance().FindAll<PuzzleEntryScript>()) {
        if (tile->PuzzleIndx == puzzleIndex) return tile->Object().name;
    }
    throw PlayerStuck(fmt::format("The grid has no tile for puzzle {}", puzzleIndex + 1));
}

}  // namespace

Playthrough::Playthrough() {
    game_.usesFinger = true;
    game_.meetsNarrators = true;
    game_.host.window.size = {1024, 768};
}

Ledger Playthrough::Play() {
    Start(LANGUAGES.front());
    bool crashes = true;
    for (const auto& [building, level] : BUILDINGS) {
        PlayLevel(building, level);
        BuyUpgrades();
        if (isTalkative) fmt::print("{}: solved {}\n", level, Ledger::Take().Solved());
        Relaunch(crashes = !crashes);
    }
    return Ledger::Take();
}

void Playthrough::Start(std::string_view language) {
    game_.Launch("StartupScreen");
    TapWhenFree(language);
    TapWhenFree("Skip");
    Arrive("Main");
}

void Playthrough::Relaunch(bool crashes) {
    const Ledger before = Ledger::Take();
    crashes ? game_.Kill() : game_.Quit();
    Start(LANGUAGES.at(++launches_ % LANGUAGES.size()));
    const std::string lost = Ledger::Take().LostSince(before);
    if (!lost.empty()) throw PlayerStuck(fmt::format("After a {} the game lost {}", crashes ? "crash" : "quit", lost));
}

// The game crashes once in every level, just after the first lesson's last success was shown, and after every other
// level, just after the buildings rose, and must lose nothing: progress is stored as soon as it is made. A relaunch
// brings a new curriculum, so lessons are counted.
void Playthrough::PlayLevel(std::string_view building, std::string_view level) {
    const std::size_t lessons = LevelFactory::GetLevel(level)->GetAllSubLevels().size();
    const std::string scene = EnterLevel(building);
    for (std::size_t lesson = 0; lesson < lessons; ++lesson) {
        PlayLesson(*LevelFactory::GetLevel(level)->GetAllSubLevels().at(lesson));
        game_.WaitForScene(scene);
        if (lesson > 0) continue;
        Relaunch(true);
        EnterLevel(building);
    }
    if (game_.IsMenuOpen()) TapWhenFree("Close");
    TapWhenFree("City");
    Arrive("Main");
}

std::string Playthrough::EnterLevel(std::string_view building) {
    TapWhenFree(building);
    game_.WaitUntil("the level's scene", [this] { return game_.SceneName() != "Main"; });
    std::string scene = game_.SceneName();
    Arrive(scene);
    return scene;
}

void Playthrough::PlayLesson(SubLevel& lesson) {
    if (lesson.Name == "Scales") {
        TapWhenFree(lesson.Name);
        Arrive("Scales");
        return SolveBalanceLesson(game_);
    }
    OpenGrid(lesson.Name);
    if (World::Instance().Find<WalkmeEntryScript>()) WatchWalkThrough();
    PlayOnBoard(lesson);
}

// The grid reopens after a puzzle that the child left, so it is opened only when it is not there.
void Playthrough::PlayOnBoard(SubLevel& lesson) {
    for (int index = 0; index < static_cast<int>(lesson.GetPuzzles().size()); ++index) {
        if (lesson.GetPuzzle(index).Status.IsCompleted()) continue;
        if (game_.SceneName() != "BoardScene") {
            if (!game_.IsMenuOpen()) OpenGrid(lesson.Name);
            TapWhenFree(TileOf(index));
            Arrive("BoardScene");
        }
        while (game_.SceneName() == "BoardScene" && !game_.CurrentPuzzle().Status.IsCompleted()) game_.SolvePuzzle();
    }
    if (game_.SceneName() == "BoardScene") TapWhenFree("Back");
}

void Playthrough::WatchWalkThrough() {
    TapWhenFree("1");
    Arrive("BoardScene");
    game_.WaitUntil(
        "the end of the walk-through",
        [this] {
            SendNarratorsAway();
            return game_.CanTap("WalkMePiece/Replay");
        },
        90s);
    TapWhenFree("WalkMePiece/Continue");
    game_.WaitForRest();
}

// Several stages may be bought in one visit, of one building or of several; they rise once the menu is closed.
void Playthrough::BuyUpgrades() {
    if (!game_.CanTap("UpgradeButton")) return;
    TapWhenFree("UpgradeButton");
    game_.WaitUntil("the upgrades", [this] { return game_.IsMenuOpen(); });
    while (BuyOne()) {
    }
    TapWhenFree("UpgradesMenu/Close");
    game_.WaitUntil("the menu's end", [this] { return !game_.Find("UpgradesMenu"); });
    Arrive("Main");
    game_.Wait(10s);  // the buildings rise
}

bool Playthrough::BuyOne() {
    for (int level = 1; level <= BOUGHT_BUILDINGS; ++level) {
        const std::string buy = fmt::format("LEVEL{}/Buy", level);
        if (!game_.CanTap(buy)) continue;
        game_.Tap(buy);
        game_.Wait(1.5s);
        return true;
    }
    return false;
}

void Playthrough::OpenGrid(std::string_view lesson) {
    game_.TapAt(game_.Object(lesson).Position());
    game_.WaitUntil("the grid", [this] { return game_.IsMenuOpen(); });
}

// The narrators greet a child at the first visit of every place, in every language, and stand in the way.
void Playthrough::TapWhenFree(std::string_view path) {
    game_.WaitUntil(path, [&] {
        SendNarratorsAway();
        return game_.CanTap(path);
    });
    game_.Tap(path);
}

void Playthrough::Arrive(std::string_view scene) {
    game_.WaitForScene(scene);
    game_.Wait(1s);
    SendNarratorsAway();
}

void Playthrough::SendNarratorsAway() {
    if (game_.CanTap("Papyrus/Skip")) game_.DismissNarrators();
}

}  // namespace quillaby
