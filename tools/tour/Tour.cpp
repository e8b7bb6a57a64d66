#include "Tour.h"

#include <algorithm>
#include <array>
#include <random>
#include <utility>

#include <fmt/format.h>

#include "WinningChild.h"
#include "board/play/HintButtonScript.h"
#include "chess/moves/MoveString.h"
#include "hosts/desktop/media/MovieVideo.h"
#include "menus/grid/WalkmeEntryScript.h"
#include "menus/listings/ListingScript.h"
#include "runtime/media/VideoPlayer.h"
#include "runtime/scene/World.h"
#include "ui/popups/SpinnerScript.h"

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

/// The first puzzle of the lesson on promotion, whose answer is a new queen on g1.
constexpr const char* PROMOTION_LEVEL = "temple4";
constexpr const char* PROMOTION_LESSON = "Promotion";
constexpr const char* PROMOTION_MOVE = "pg2g1";

/// With the lesson on promotion, it pays for the level's first stage, which is bought with this button.
constexpr const char* PAYING_LESSON = "Passed Pawn";
constexpr const char* FIRST_STAGE = "LEVEL4/Buy";

/// The child's moves in the arena before the tour gives up waiting for a mate.
constexpr int LONGEST_GAME = 300;

/// A point of the city's view where there is nothing to point at.
constexpr Vec2 SKY{0, 4.5F};

/// The moments of the film that are kept, in seconds from its start.
constexpr std::array FILM_MOMENTS{1, 6, 11};

/// A film that is still loading, as one on a slow disk may be when the child has chosen a language, until the tour
/// lets it be ready.
class HeldVideo : public PaintedVideo {
public:
    HeldVideo(std::unique_ptr<PaintedVideo> film, const bool& held) : film_(std::move(film)), held_(held) {}

    State CurrentState() override { return held_ ? State::Loading : film_->CurrentState(); }
    int AudioTrackCount() const override { return film_->AudioTrackCount(); }
    float Aspect() const override { return film_->Aspect(); }
    void Play(std::optional<int> audioTrack, float volume) override { film_->Play(audioTrack, volume); }
    int PictureNumber() const override { return film_->PictureNumber(); }
    std::shared_ptr<const Bitmap> Picture(int width, int height) override { return film_->Picture(width, height); }

private:
    std::unique_ptr<PaintedVideo> film_;
    const bool& held_;
};

}  // namespace

Tour::Tour(const std::filesystem::path& folder, std::string_view language, Screen screen)
    : folder_(folder / fmt::format("{}-{}", language, screen.name)), language_(language) {
    game_.usesFinger = true;
    game_.meetsNarrators = true;
    game_.host.window.size = screen.size;
    game_.host.device.settings["QUILLABY_DEBUG_UNLOCK"] = ACCESS_CODE;
    // The film runs by the device's clock, on which the tour's minutes pass in moments.
    game_.host.media.openVideo = [this](std::string_view path) {
        const auto clock = [this] { return static_cast<double>(game_.host.device.UnixMilliseconds()) / 1000; };
        return std::make_unique<HeldVideo>(std::make_unique<MovieVideo>(files_.LocateVideo(path).value_or(""), clock),
                                           filmHeld_);
    };
    GoOnline(game_, backend_);
    online_ = std::exchange(game_.host.network.server, nullptr);
    std::filesystem::create_directories(folder_);
}

std::vector<std::filesystem::path> Tour::Take() {
    StartUp();
    VisitCity();
    VisitTent();
    VisitWorkshop();
    VisitLevels();
    VisitBuildingWorks();
    VisitArena();
    VisitAccount();
    return shots_;
}

void Tour::StartUp() {
    game_.Launch("StartupScreen");
    game_.Wait(1s);
    Shoot("startup");
    game_.TapWhenFree(language_);
    game_.Wait(3s);
    Shoot("startup-logo");
    game_.WaitUntil("the spinner", [] { return World::Instance().Find<SpinnerScript>() != nullptr; });
    game_.Wait(1s);
    Shoot("film-loading");
    filmHeld_ = false;
    WatchFilm();
    game_.TapWhenFree("Skip");
    game_.Arrive("Main");
}

void Tour::WatchFilm() {
    game_.WaitUntil("the film", [this] { return game_.The<VideoPlayer>().IsPlaying(); });
    int watched = 0;
    for (const int moment : FILM_MOMENTS) {
        game_.Wait(std::chrono::seconds(moment - watched));
        watched = moment;
        Shoot(fmt::format("film-{:02}s", moment));
    }
}

void Tour::VisitCity() {
    MeetNarrators("city");
    Shoot("city");
    game_.TapWhenFree("UpgradeButton");
    game_.WaitUntil("the upgrades", [this] { return game_.IsMenuOpen(); });
    game_.Wait(1s);
    Shoot("city-upgrades");
    CloseMenu();
    PointAtPalace();
}

// Where there is a mouse, the palace that it points at is outlined.
void Tour::PointAtPalace() {
    game_.usesFinger = false;
    game_.Hover(game_.Object(BUILDINGS.at(1)));
    game_.Wait(1s);
    Shoot("city-pointed-at");
    game_.MoveTo(SKY);
    game_.Wait(1s);
    game_.usesFinger = true;
}

void Tour::VisitTent() {
    for (const auto& [page, buttons] : TENT_PAGES) {
        OpenPage("tent", buttons);
        if (page == std::string_view("account")) MeetNarrators("tent");
        Shoot(fmt::format("tent-{}", page));
        CloseMenu();
    }
    VisitPrivacy();
    VisitDebugPage();
    VisitLoginErrors();
    VisitRegistrationErrors();
}

void Tour::VisitWorkshop() {
    OpenPage("workshop", {});
    MeetNarrators("workshop");
    std::vector<std::string> tabs;
    for (const SceneObject* object : World::Instance().Top().Subtree()) {
        if (object->name.ends_with("Tab")) tabs.push_back(object->name);
    }
    for (const std::string& tab : tabs) {
        game_.TapWhenFree(tab);
        game_.Wait(1s);
        Shoot(fmt::format("workshop-{}", tab.substr(0, tab.size() - 3)));
    }
    CloseMenu();
}

void Tour::VisitLevels() {
    for (const char* building : BUILDINGS) VisitLevel(building, building == BUILDINGS.front());
    VisitPromotion();
}

// Each level scene with the grid of its first lesson of puzzles; the first level also with a walk-through and a
// puzzle on the board, and the second with its balance.
void Tour::VisitLevel(std::string_view building, bool isFirst) {
    const std::string scene = EnterLevel(building);
    MeetNarrators(scene);
    Shoot(scene);
    if (game_.Find(SCALES)) VisitScales();
    if (const std::string lesson = FirstLesson(); !lesson.empty()) {
        OpenGrid(lesson);
        Shoot(scene + "-grid");
        if (isFirst) VisitBoard(lesson);
        if (game_.IsMenuOpen()) CloseMenu();
    }
    game_.TapWhenFree("City");
    game_.Arrive("Main");
}

void Tour::VisitBoard(const std::string& lesson) {
    game_.TapWhenFree("1");
    game_.Arrive("BoardScene");
    MeetNarrators("walk-through");
    game_.Wait(4s);
    Shoot("walk-through");
    game_.WaitUntil("the end of the walk-through", [this] { return game_.CanTap("Replay"); });
    Shoot("walk-through-ended");
    ShootOpenCases("walk-through-cases");
    game_.TapWhenFree("Back");
    game_.WaitUntil("the level", [this] { return game_.SceneName() != "BoardScene"; });
    game_.Wait(1s);
    if (!game_.IsMenuOpen()) OpenGrid(lesson);
    game_.TapWhenFree("2");
    game_.Arrive("BoardScene");
    MeetNarrators("board");
    Shoot("board");
    PlayFirstPuzzle();
    Shoot("board-next");
    ShootOpenCases("board-cases");
    game_.TapWhenFree("Back");
    game_.WaitUntil("the level", [this] { return game_.SceneName() != "BoardScene"; });
    game_.Wait(1s);
}

// Both capture cases open by their handles, and shut again.
void Tour::ShootOpenCases(std::string_view place) {
    for (const char* handle : {"CaseLeft/button", "CaseRight/button"}) game_.TapWhenFree(handle);
    game_.Wait(1s);
    Shoot(place);
    for (const char* handle : {"CaseLeft/button", "CaseRight/button"}) game_.TapWhenFree(handle);
    game_.Wait(1s);
}

void Tour::VisitScales() {
    const std::string level = game_.SceneName();
    game_.TapAt(game_.Object(SCALES).Position());
    game_.Arrive(SCALES);
    MeetNarrators("scales");
    game_.Wait(2s);
    Shoot("scales");
    game_.TapWhenFree("Back");
    game_.Arrive(level);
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

// The pawn reaches the last rank, and the palette offers the four pieces that it may become.
void Tour::VisitPromotion() {
    OpenLesson(PROMOTION_LEVEL, PROMOTION_LESSON);
    game_.TapWhenFree("1");
    game_.Arrive("BoardScene");
    MeetNarrators("promotion");
    game_.Play(PROMOTION_MOVE);
    game_.WaitUntil("the promotion palette", [this] { return game_.CanTap("PromotionPalette/Q"); });
    game_.Wait(0.5s);
    Shoot("board-promotion");
    game_.Tap("PromotionPalette/Q");
    game_.Wait(0.8s);
    Shoot("board-promoted");
    LeaveTheBoard();
    if (game_.IsMenuOpen()) CloseMenu();
    SolveLesson(PAYING_LESSON);
    game_.TapWhenFree("City");
    game_.Arrive("Main");
}

// The rest of the lesson on the board, whose end leads back to the level.
void Tour::LeaveTheBoard() {
    while (game_.SceneName() == "BoardScene" && !game_.CurrentPuzzle().Status.IsCompleted()) game_.SolvePuzzle();
    if (game_.SceneName() == "BoardScene") game_.TapWhenFree("Back");
    game_.WaitUntil("the level", [this] { return game_.SceneName() != "BoardScene"; });
    game_.Wait(1s);
}

void Tour::SolveLesson(const std::string& lesson) {
    OpenGrid(lesson);
    game_.TapWhenFree(World::Instance().Find<WalkmeEntryScript>() ? "2" : "1");
    game_.Arrive("BoardScene");
    LeaveTheBoard();
    Shoot("lesson-solved");
    if (game_.IsMenuOpen()) CloseMenu();
}

// The stage is bought in the menu, and rises once the menu is closed.
void Tour::VisitBuildingWorks() {
    Shoot("city-upgrade-ready");
    game_.TapWhenFree("UpgradeButton");
    game_.WaitUntil("the upgrades", [this] { return game_.IsMenuOpen(); });
    game_.Wait(1s);
    Shoot("city-upgrades-ready");
    game_.TapWhenFree(FIRST_STAGE);
    game_.Wait(0.5s);
    Shoot("city-upgrades-buying");
    game_.Wait(1.5s);
    Shoot("city-upgrades-bought");
    CloseMenu();
    Shoot("city-building-rises");
    game_.Wait(10s);
    Shoot("city-built");
}

void Tour::VisitArena() {
    game_.TapWhenFree("arena");
    game_.Arrive("BoardScene");
    MeetNarrators("arena");
    Shoot("arena");
    std::mt19937 dice(game_.seed);
    PlayToTheEnd([&dice](const ChessEngine::Board& board) {
        const auto legal = board.getAllValidMoves(board.getFlags().SideToMove);
        const std::string& chosen = legal.at(dice() % legal.size());
        return ChessEngine::MoveString::ReachesLastRank(chosen) ? chosen + 'Q' : chosen;
    });
    Shoot("arena-lost");
    game_.TapWhenFree("City");
    game_.Arrive("Main");

    game_.TapWhenFree("arena");
    game_.Arrive("BoardScene");
    PlayToTheEnd([child = WinningChild()](const ChessEngine::Board& board) mutable { return child.Choose(board); });
    const ChessEngine::Board& board = game_.Board().board;
    if (!board.IsCheck() || board.getFlags().SideToMove == game_.Board().PlayerColor) {
        throw PlayerStuck("The child who plays to win has not won in the arena, at " + board.GetFen());
    }
    game_.WaitUntil("the win", [this] { return game_.Find("WinDialog") != nullptr; });
    game_.Wait(1s);
    Shoot("arena-won");
    game_.TapWhenFree("City");
    game_.Arrive("Main");
}

void Tour::OpenGrid(const std::string& lesson) {
    game_.TapAt(game_.Object(lesson).Position());
    game_.WaitUntil("the grid", [this] { return game_.IsMenuOpen(); });
    game_.Wait(1s);
}

std::string Tour::FirstLesson() {
    for (const auto* listing : World::Instance().FindAll<ListingScript>()) {
        if (listing->Object().name != SCALES) return listing->Object().name;
    }
    return {};
}

std::string Tour::EnterLevel(std::string_view building) {
    game_.TapWhenFree(building);
    game_.WaitUntil("the level's scene", [this] { return game_.SceneName() != "Main"; });
    std::string scene = game_.SceneName();
    game_.Arrive(scene);
    return scene;
}

void Tour::PlayToTheEnd(const std::function<std::string(const ChessEngine::Board&)>& choose) {
    const ChessEngine::Board& board = game_.Board().board;
    const auto isOver = [&board] { return board.getAllValidMoves(board.getFlags().SideToMove).empty(); };
    for (int move = 0; move < LONGEST_GAME; ++move) {
        game_.WaitUntil("the child's turn", [&] { return isOver() || game_.IsAtRest(); });
        if (isOver()) {
            game_.Wait(2s);
            return;
        }
        game_.Play(choose(board));
    }
    throw PlayerStuck(
        fmt::format("The game in the arena lasts more than {} moves, to {}", LONGEST_GAME, board.GetFen()));
}

void Tour::OpenLesson(std::string_view building, const std::string& lesson) {
    EnterLevel(building);
    OpenGrid(lesson);
}

void Tour::OpenPage(std::string_view place, const std::vector<std::string_view>& buttons) {
    game_.TapWhenFree(place);
    game_.WaitUntil("the menu", [this] { return game_.IsMenuOpen(); });
    game_.Wait(1s);
    for (const std::string_view button : buttons) {
        game_.TapWhenFree(button);
        game_.Wait(1s);
    }
}

void Tour::CloseMenu() {
    game_.TapWhenFree("Close");
    game_.WaitUntil("the menu's end", [this] { return !game_.IsMenuOpen(); });
    game_.Wait(1s);
}

void Tour::Shoot(std::string_view name) {
    const auto file = folder_ / fmt::format("{:02}-{}.png", shots_.size() + 1, name);
    game_.Screenshot(file);
    shots_.push_back(file);
}

void Tour::MeetNarrators(std::string_view place) {
    game_.Wait(1s);
    if (!game_.Find("Papyrus/TextBox/Line")) return;
    game_.Wait(1s);
    Shoot(fmt::format("{}-narrators", place));
    game_.DismissNarrators();
}

}  // namespace quillaby
