#pragma once

#include <optional>
#include <string>

#include "app/GameMode.h"
#include "menus/grid/PuzzleEntrySelect.h"

namespace quillaby {

class Level;

/// A tile of the puzzle grid: it stands for a place in a sub-level, and grows under the pointer.
class PuzzleEntryBaseScript : public Component {
public:
    quillaby::Level* Level = nullptr;
    std::string SubLevelName;
    /// In the sub-level's play order, which is not the number that the tile shows.
    int PuzzleIndx = 0;

    float SelectScaleFactor = 1.2F;
    Ref<PuzzleEntrySelect> blinker;

    void SetPuzzle(quillaby::Level& level, std::string subLevelName, int puzzleIndx);
    void SetText(std::string text);
    void SetSprite(Sprite sprite) { Object().Picture(sprite); }
    void ShowSelect();
    void ShowNormal();

    void OnHover() override { ShowSelect(); }
    void OnExit() override { ShowNormal(); }
    void OnPress() override;

protected:
    /// Tells the board, which has yet to be loaded, where to begin and what to do there.
    void HandOver(GameMode mode) const;

private:
    void SetScale(float factor);

    std::optional<Vec2> originalScale_;
};

}  // namespace quillaby
