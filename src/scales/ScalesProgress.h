#pragma once

#include <vector>

#include "menus/grid/PuzzleEntryScript.h"

namespace quillaby {

class SubLevel;

/// The strip with a tile for each puzzle of the balance lesson.
class ScalesProgress : public Component {
public:
    /// The tiles begin at the left edge of its picture.
    Ref<SceneObject> background;
    Template entryTemplate;

    /// With the index of the puzzle whose tile was tapped.
    Event<int> PuzzleChosen;

    static SubLevel& Lesson();

    /// Shows each puzzle's best result.
    void UpdateValues();

    /// Frames the tile of the puzzle that is being played.
    void Mark(int puzzleIndx);

    void OnStart() override { ShowPuzzles(); }

private:
    static constexpr float MARGIN = 0.72F;
    static constexpr float STEP = 1;
    static constexpr float TILE_SCALE = 0.5F;

    /// Larger than the tile, which is small for a finger.
    static constexpr Vec2 TILE_REACH{1.7F, 1.7F};

    void ShowPuzzles();
    static void SetLayer(PuzzleEntryScript& tile);

    std::vector<Ref<PuzzleEntryScript>> puzzleEntryScripts_;
    int marked_ = 0;
};

}  // namespace quillaby
