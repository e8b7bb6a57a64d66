#pragma once

#include <optional>
#include <vector>

#include "ui/tooltips/ContentScript.h"
#include "ui/tooltips/TitleScript.h"
#include "ui/widgets/AbstractSelect.h"

namespace quillaby {

/// The mark under a scroll's badge that lights up under the pointer.
class DotsScript : public AbstractSelect {};

/// What a scroll's developer operations need of the building that carries it.
class ScrollBearer {
public:
    virtual ~ScrollBearer() = default;

    virtual void ShowNextLevel(Stage stage) = 0;
    /// Sets every auto-solver in `tools` to the building's level.
    virtual void AimAutomation(SceneObject& tools) const = 0;
};

/// Rolls a scroll open and shut. One that would reach beyond the right edge of the view slides left as it opens.
class TooltipControlScript : public Component {
public:
    /// From left to right.
    std::vector<Ref<SceneObject>> tiles;
    Ref<SceneObject> rightTube;
    Ref<TitleScript> title;
    Ref<ContentScript> content;
    Ref<DotsScript> dots;
    /// A developer's tool, if any.
    Template automation;
    /// How many tiles a shut scroll shows.
    std::size_t Size = 8;

    /// During a roll, the roller turns back from where it is.
    void SetState(bool expand);
    void ToggleState() { SetState(!expanded_); }
    void ExpandAll();
    void CollapseAll();
    /// Puts the roller on the last tile that is shown.
    void SetTube() { rightTube->At(tiles.at(shown_ - 1)->localPosition + TUBE_OFFSET); }

    void ShowAutomation();
    void ShowScaffold();
    void ToggleScaffold();

    void OnStart() override;
    void OnUpdate() override;
    void OnEnter() override { dots->ShowSelected(); }
    void OnExit() override { dots->ShowNormal(); }
    void OnRelease() override { ToggleState(); }

private:
    static constexpr Vec2 TUBE_OFFSET{0.03F, 0};
    static constexpr float ANIMATION_TIME = 0.3F;
    /// The room that the roller and the end of the title tag need.
    static constexpr float EDGE_ROOM = 0.25F;

    void RollTo(const SceneObject& tile);
    void ShowTilesUpToTube(bool opening);
    void FollowTube();

    bool expanded_ = false;
    std::size_t shown_ = 0;
    std::optional<float> tubeTarget_;
    float speed_ = 0;
};

}  // namespace quillaby
