#pragma once

#include <functional>

#include "app/SceneChanger.h"
#include "menus/grid/BeetleCaseScript.h"
#include "menus/grid/Complexity.h"
#include "menus/grid/PuzzleEntryBaseScript.h"

namespace quillaby {

/// The tile of one puzzle. Unless it is given another action, a tap hands that puzzle to the board.
class PuzzleEntryScript : public PuzzleEntryBaseScript {
public:
    static constexpr const char* TEMPLATE = "Prefab/SubScene/PuzzleEntry/PuzzleEntry";

    using ClickAction = std::function<void(PuzzleEntryScript&)>;

    Ref<Complexity> complexity;
    Ref<BeetleCaseScript> beetleCase;
    /// The look that the tile takes when it is made the walk-through's.
    Sprite walkmeNormal;
    SceneChanger::Templates BoardSceneTemplates;

    /// Shows the puzzle's number in play order, its metal and the child's best result.
    void SetPuzzle(quillaby::Level& level, std::string subLevelName, int puzzleIndx, CoinType coinType);
    void SetComplexity(CoinType coinType) { complexity->Set(coinType); }
    void ShowProgress();

    /// As the badge shows it, so both are false while the tile is hidden.
    bool IsProgress() const { return beetleCase && beetleCase->Object().IsActiveInScene(); }
    bool IsFullProgress() const { return beetleCase && beetleCase->IsFullProgress(); }

    void SetSortingLayer(Layer layer);

    ClickAction GetOnclickAction() const;
    void SetOnclickAction(ClickAction action) { onClickAction_ = std::move(action); }

    void OnRelease() override { GetOnclickAction()(*this); }

private:
    void Play() const;

    ClickAction onClickAction_;
};

}  // namespace quillaby
