#pragma once

#include <string>

#include "app/SceneChanger.h"
#include "runtime/scene/SceneObject.h"
#include "ui/tooltips/TooltipScript.h"

namespace quillaby {

class Level;

/// A lesson as its level's scene shows it: an icon, and three scarabs for how well it has been solved. A tap opens its
/// puzzle grid.
///
/// Its children are "Icon", and "scarabsSmall" and "scarabsLarge", each with the lights "ls", "ms" and "rs".
class ListingScript : public Component {
public:
    static constexpr const char* MENU_TEMPLATE = "Prefab/Menus/ScrollMenu/PopupMenu";

    Event<> BeforeEnlarge;
    Event<> AfterEnlarge;
    Event<> BeforeShrink;
    Event<> AfterShrink;

    float tooltipDelay = 0.5F;
    /// The names of the sub-level and of its level.
    std::string Title;
    std::string Level;
    /// On the tooltip's badge.
    int Number = 0;
    std::string CaptionKey;
    Sprite hoverSprite;
    /// When set, the grid begins with a walk-through tile.
    Template WalkMeTemplate;
    Ref<TooltipScript> tooltip;
    /// The highlight that blinks when this lesson is the next to do.
    Ref<SceneObject> select;
    SceneChanger::Templates templatesToLoadInBoardScene;

    void ShowLarge();
    void ShowSmall();
    void ShowTootltip() { Start(ExpandTooltipDelayed()); }
    void HideTooltip();

    /// Throws for a sub-level that the level lacks, and leaves no menu behind.
    void ShowMenu(quillaby::Level& level, const std::string& subLevelName);

    /// Gives the caption to each localized text of the listing that has no key of its own.
    void SetText();

    void OnStart() override;
    void OnEnable() override { SetTooltip(); }
    void OnEnter() override;
    void OnExit() override { Shrink(); }
    void OnPress() override;
    void OnRelease() override;

private:
    /// In pixels: a release that is further than this to the side of its press ends a swipe.
    static constexpr float THRESHOLD = 20;

    static void HideAllText(SceneObject& object);
    quillaby::Level& GetLevel() const;
    void LightScarabs(SceneObject& group) const;
    void ShowScarabs(SceneObject& shown, SceneObject& hidden) const;
    void SetTooltip();
    Routine ExpandTooltipDelayed();
    void Shrink();
    bool isMoved(float x) const;

    Sprite original_;
    Ref<SceneObject> smallScarabs_;
    Ref<SceneObject> largeScarabs_;
    bool isMouseOver_ = false;
    float mouseDown_ = -999;
};

}  // namespace quillaby
