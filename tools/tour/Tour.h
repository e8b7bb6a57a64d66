#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/OnlinePlayer.h"
#include "hosts/desktop/services/FileAssets.h"
#include "support/ChessPlayer.h"

namespace quillaby {

/// Walks a child, and then a grown-up, through every scene, menu page and overlay of the game by taps, from an empty
/// store, and keeps a screenshot of each. Several tours make a folder for each language and screen.
class Tour {
public:
    /// The screens are named by their shape, such as "4x3".
    struct Screen {
        const char* name;
        Vec2 size;
    };

    Tour(const std::filesystem::path& folder, std::string_view language, Screen screen);

    /// Returns the files written. Throws `PlayerStuck` where a place could not be reached.
    std::vector<std::filesystem::path> Take();

private:
    /// Given for the parental gate's answer, it opens the debug page.
    static constexpr const char* ACCESS_CODE = "246810";

    void StartUp();
    void WatchFilm();
    void VisitCity();
    void PointAtPalace();
    void VisitTent();
    void VisitWorkshop();
    void VisitLevels();
    void VisitLevel(std::string_view building, bool isFirst);
    void VisitBoard(const std::string& lesson);
    void PlayFirstPuzzle();
    void ShootOpenCases(std::string_view place);
    void VisitPromotion();
    /// Solves what is left of the lesson on the board.
    void LeaveTheBoard();
    void SolveLesson(const std::string& lesson);
    void VisitBuildingWorks();
    void VisitScales();
    void VisitArena();
    /// Plays the child's side of the game in the arena with the moves chosen, until one side has none left.
    void PlayToTheEnd(const std::function<std::string(const ChessEngine::Board&)>& choose);

    // The grown-ups' side of the tent, in TentVisits.cpp.
    void VisitPrivacy();
    void VisitDebugPage();
    void VisitUserId();
    void OpenDebugPage();
    void VisitLoginErrors();
    void VisitRegistrationErrors();
    void VisitAccount();
    void LoseTheLogin();
    void PassTheGate();
    void KeyIn(std::string_view digits);
    void LogIn();
    void SignUp(std::string_view name, std::string_view email, std::string_view password);
    void Fill(std::string_view field, std::string_view text);

    /// Opens a menu of the city's and turns to one of its pages.
    void OpenPage(std::string_view place, const std::vector<std::string_view>& buttons);
    void CloseMenu();
    void OpenGrid(const std::string& lesson);
    /// From the city to a level's scene, whose name it returns.
    std::string EnterLevel(std::string_view building);
    /// From the city to a lesson's grid of puzzles.
    void OpenLesson(std::string_view building, const std::string& lesson);
    /// The first lesson of puzzles in the level's scene.
    static std::string FirstLesson();

    void Shoot(std::string_view name);
    /// Keeps a picture of the narrators, if they have come, and sends them away.
    void MeetNarrators(std::string_view place);

    ChessPlayer game_;
    RunningBackend backend_;
    /// The game talks to it only once this is the network's server.
    HeadlessNetwork::Server online_;
    FileAssets files_;
    std::filesystem::path folder_;
    std::string language_;
    std::vector<std::filesystem::path> shots_;
    bool filmHeld_ = true;  ///< The film stays loading until the tour has seen the spinner.
};

}  // namespace quillaby
