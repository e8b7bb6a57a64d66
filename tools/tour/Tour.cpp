#include "Tour.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/format.h>

#include "board/play/HintButtonScript.h"
#include "menus/frame/MenuScript.h"
#include "menus/listings/ListingScript.h"
#include "runtime/scene/World.h"

namespace quillaby {
namespace {

constexpr std::array BUILDINGS{"pyramid", "temple2", "temple3", "temple4",   "temple5",
                               "temple6", "temple7", "temple8", "lighthouse"};

/// The tent's pages, each with the buttons that lead there from its first page.
const std::array<std::pair<const char*, std::vector<std::string_view>>, 6> TENT_PAGES{{
    {"account", {}},
    {"statistics", {"STATISTICS"}},
    {"privacy-gate", {"PRIVACY"}},
    {"login", {"LoginOrLogout"}},
    {"registration", {"LoginOrLogout", "SignUp/REGISTER"}},
    {"password-gate", {"LoginOrLogout", "FORGOT_PASSWORD"}},
}};

constexpr const char* SCALES = "Scales";

/// Legal in the first puzzle of the rook's lesson, but not its answer.
constexpr const char* WRONG_ROOK_MOVE = "Rd1a1";

bool IsMenuOpen() {
    const auto* menu = World::Instance().Find<MenuScript>();
    return menu && menu->IsOpen();
}

}  // namespace

Tour::Tour(const std::filesystem::path& folder, std::string_view language, Screen screen)
    : folder_(folder / fmt::format("{}-{}", language, screen.name)), language_(language) {
    game_.usesFinger = true;
    game_.meetsNarrators = true;
    game_.host.window.size = screen.size;
    std::filesystem::create_directories(folder_);
}

std::vector<std::filesystem::path> Tour::Take() {
    StartUp();
    VisitCity();
    VisitTent();
    VisitWorkshop();
    VisitLevels();
    VisitArena();
    return shots_;
}

void Tour::StartUp() {
    game_.Launch("StartupScreen");
    game_.Wait(1s);
    Shoot("startup");
    TapWhenFree(language_);
    game_.Wait(3s);
    Shoot("startup-logo");
    TapWhenFree("Skip");  // a host without a screen has no film to show
    Arrive("Main");
}

void Tour::VisitCity() {
    MeetNarrators("city");
    Shoot("city");
    TapWhenFree("UpgradeButton");
    game_.WaitUntil("the upgrades", IsMenuOpen);
    game_.Wait(1s);
    Shoot("city-upgrades");
    CloseMenu();
}

void Tour::VisitTent() {
    for (const auto& [page, buttons] : TENT_PAGES) {
        OpenPage("tent", buttons);
        if (page == std::string_view("account")) MeetNarrators("tent");
        Shoot(fmt::format("tent-{}", page));
        CloseMenu();
    }
}

void Tour::VisitWorkshop() {
    OpenPage("workshop", {});
    MeetNarrators("workshop");
    std::vector<std::string> tabs;
    for (const SceneObject* object : World::Instance().Top().Subtree()) {
        if (object->name.ends_with("Tab")) tabs.push_back(object->name);
    }
    for (const std::string& tab : tabs) {
        TapWhenFree(tab);
        game_.Wait(1s);
        Shoot(fmt::format("workshop-{}", tab.substr(0, tab.size() - 3)));
    }
    CloseMenu();
}

void Tour::VisitLevels() {
    for (const char* building : BUILDINGS) VisitLevel(building, building == BUILDINGS.front());
}

// Each level scene with the grid of its first lesson of puzzles; the first level also with a walk-through and a
// puzzle on the board, and the second with its balance.
void Tour::VisitLevel(std::string_view building, bool isFirst) {
    TapWhenFree(building);
    game_.WaitUntil("the level's scene", [this] { return game_.SceneName() != "Main"; });
    const std::string scene = game_.SceneName();
    Arrive(scene);
    MeetNarrators(scene);
    Shoot(scene);
    std::vector<std::string> lessons;
    for (const auto* listing : World::Instance().FindAll<ListingScript>()) lessons.push_back(listing->Object().name);
    if (std::ranges::find(lessons, SCALES) != lessons.end()) VisitScales();
    const auto lesson = std::ranges::find_if(lessons, [](const std::string& name) { return name != SCALES; });
    if (lesson != lessons.end()) {
        OpenGrid(*lesson);
        Shoot(scene + "-grid");
        if (isFirst) VisitBoard(*lesson);
        if (IsMenuOpen()) CloseMenu();
    }
    TapWhenFree("City");
    Arrive("Main");
}

void Tour::VisitBoard(const std::string& lesson) {
    TapWhenFree("1");
    Arrive("BoardScene");
    MeetNarrators("walk-through");
    game_.Wait(4s);
    Shoot("walk-through");
    TapWhenFree("Back");
    game_.WaitUntil("the level", [this] { return game_.SceneName() != "BoardScene"; });
    game_.Wait(1s);
    if (!IsMenuOpen()) OpenGrid(lesson);
    TapWhenFree("2");
    Arrive("BoardScene");
    MeetNarrators("board");
    Shoot("board");
    PlayFirstPuzzle();
    Shoot("board-next");
    TapWhenFree("Back");
    game_.WaitUntil("the level", [this] { return game_.SceneName() != "BoardScene"; });
    game_.Wait(1s);
}

void Tour::VisitScales() {
    const std::string level = game_.SceneName();
    game_.TapAt(game_.Object(SCALES).Position());
    Arrive(SCALES);
    MeetNarrators("scales");
    game_.Wait(2s);
    Shoot("scales");
    TapWhenFree("Back");
    Arrive(level);
}

// The first puzzle of the rook's lesson: a wrong move, then the right one, with what the board says to each.
void Tour::PlayFirstPuzzle() {
    game_.Play(WRONG_ROOK_MOVE);
    game_.Wait(0.5s);
    Shoot("board-wrong");
    game_.WaitForRest();
    game_.Play(HintButtonScript::GetNextPlayerMove(*game_.Board().puzzlePlayer)->GetMove());
    game_.Wait(0.8s);
    Shoot("board-solved");
    game_.WaitForRest();
}

void Tour::VisitArena() {
    TapWhenFree("arena");
    Arrive("BoardScene");
    MeetNarrators("arena");
    Shoot("arena");
    TapWhenFree("City");
    Arrive("Main");
}

void Tour::OpenGrid(const std::string& lesson) {
    game_.TapAt(game_.Object(lesson).Position());
    game_.WaitUntil("the grid", IsMenuOpen);
    game_.Wait(1s);
}

void Tour::OpenPage(std::string_view place, const std::vector<std::string_view>& buttons) {
    TapWhenFree(place);
    game_.WaitUntil("the menu", IsMenuOpen);
    game_.Wait(1s);
    for (const std::string_view button : buttons) {
        TapWhenFree(button);
        game_.Wait(1s);
    }
}

void Tour::CloseMenu() {
    TapWhenFree("Close");
    game_.WaitUntil("the menu's end", [] { return !IsMenuOpen(); });
    game_.Wait(1s);
}

void Tour::Shoot(std::string_view name) {
    const auto file = folder_ / fmt::format("{:02}-{}.png", shots_.size() + 1, name);
    game_.Screenshot(file);
    shots_.push_back(file);
}

void Tour::TapWhenFree(std::string_view path) {
    game_.WaitUntil(path, [&] { return game_.CanTap(path); });
    game_.Tap(path);
}

void Tour::Arrive(std::string_view scene) {
    game_.WaitForScene(scene);
    game_.Wait(1s);
}

void Tour::MeetNarrators(std::string_view place) {
    game_.Wait(1s);
    if (!game_.Find("Papyrus/TextBox/Line")) return;
    game_.Wait(1s);
    Shoot(fmt::format("{}-narrators", place));
    game_.DismissNarrators();
}

}  // namespace quillaby
