#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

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
    void StartUp();
    void VisitCity();
    void VisitTent();
    void VisitWorkshop();
    void VisitLevels();
    void VisitLevel(std::string_view building, bool isFirst);
    void VisitBoard(const std::string& lesson);
    void PlayFirstPuzzle();
    void VisitScales();
    void VisitArena();

    /// Opens a menu of the city's and turns to one of its pages.
    void OpenPage(std::string_view place, const std::vector<std::string_view>& buttons);
    void CloseMenu();
    void OpenGrid(const std::string& lesson);

    void Shoot(std::string_view name);
    void TapWhenFree(std::string_view path);
    void Arrive(std::string_view scene);
    /// Keeps a picture of the narrators, if they have come, and sends them away.
    void MeetNarrators(std::string_view place);

    ChessPlayer game_;
    std::filesystem::path folder_;
    std::string language_;
    std::vector<std::filesystem::path> shots_;
};

}  // namespace quillaby
