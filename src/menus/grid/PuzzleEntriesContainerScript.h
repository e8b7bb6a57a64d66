#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/SceneChanger.h"
#include "puzzles/levels/IndexedPuzzle.h"
#include "runtime/scene/SceneObject.h"

namespace quillaby {

class Level;
class ListingScript;
class PuzzleEntryBaseScript;
class PuzzleEntryBottomNavigationScript;
class PuzzleEntryScript;
class SubLevel;

/// The grid of one sub-level: its title, perhaps a walk-through tile, and its puzzles from the easiest to the hardest.
class PuzzleEntriesContainerScript : public Component {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefab/SubScene/PuzzleEntry/PuzzleEntriesContainer";
    static constexpr const char* TITLE_TEMPLATE = "Prefab/Menus/General/titleFrame";

    using BottomPanel = PuzzleEntryBottomNavigationScript;

    /// With the sub-level's name and the height of the last row, for whatever adorns the room below it.
    Event<std::string, float> Filled;

    /// Fills a fresh container, and binds the panel's buttons to it. Throws for a sub-level that the level lacks.
    void ShowMenu(Level& level, const std::string& subLevelName, const std::string& captionKey,
                  const Template& walkMeTemplate, const SceneChanger::Templates& boardSceneTemplates,
                  BottomPanel& bottomPanel);

    /// Blinks the tile that the child should try next, if any.
    void ShowNextPuzzle();

    void ShowNext(BottomPanel& bottomPanel);
    void ShowPrevious(BottomPanel& bottomPanel);

    void OnEnable() override { ShowNextPuzzle(); }

private:
    struct Layout {
        int columns = 0;
        Vec2 step;
    };

    static constexpr std::size_t MOST_IN_ROOMY_LAYOUT = 20;
    static constexpr Layout ROOMY{5, {1.6F, 1.55F}};
    static constexpr Layout DENSE{6, {1.3F, 1.3F}};
    static constexpr Vec2 FIRST_CELL{-3.4F, 2.96F};
    static constexpr Vec2 TITLE_POSITION{0, 4.15F};
    static constexpr float SLIDE_DISTANCE = 15;
    static constexpr float SLIDE_TIME = 0.3F;

    void AddTitle(const std::string& captionKey);
    void AddTiles(const Template& walkMeTemplate, const SceneChanger::Templates& boardSceneTemplates);
    PuzzleEntryScript& AddTile(int cell);
    void MakeWalkMeTile(PuzzleEntryScript& tile, const Template& walkMeTemplate) const;
    Vec2 CellPosition(int cell) const;
    std::vector<IndexedPuzzle> SortedPuzzles() const;
    PuzzleEntryBaseScript* SuggestedTile() const;

    /// This grid leaves to the left for a direction of -1, and to the right for +1.
    void ShowNewContainer(const SubLevel& target, float direction, BottomPanel& bottomPanel);
    static const ListingScript* GetListing(const SubLevel& subLevel);

    Level* level_ = nullptr;
    SubLevel* sublevel_ = nullptr;
};

}  // namespace quillaby
