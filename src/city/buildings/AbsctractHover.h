#pragma once

#include "ui/tooltips/TooltipScript.h"

namespace quillaby {

/// Lights a building up under the pointer, and opens its scroll when the pointer stays.
class AbsctractHover : public Component {
public:
    /// Of the highlight, from the building.
    Vec2 offset;
    /// The scroll, if there is one.
    Ref<TooltipScript> tooltipGO;
    TooltipModel tooltip;

    virtual Sprite GetSprite() const = 0;
    /// The highlight, which is made on first use, just in front of the building.
    SceneObject& GetSelect();
    TooltipScript* GetTooltip() const { return tooltipGO.Get(); }
    Vec2 GetTooltipOffset() const;

    void ShowSelected();
    void HideSelected();

    void OnStart() override { Init(); }
    void OnEnter() override { ShowSelected(); }
    void OnExit() override { HideSelected(); }
    void OnRelease() override { HideSelected(); }

protected:
    void Init();
    /// Brings a highlight that has been made in line with `GetSprite`.
    void RefreshSelect();

private:
    static constexpr float TOOLTIP_DELAY = 1;

    void SetTooltipState(bool expand);

    Ref<SceneObject> select_;
    RoutineHandle opening_;
};

/// For a building that has only one look.
class SimpleHover : public AbsctractHover {
public:
    Sprite hover;

    Sprite GetSprite() const override { return hover; }
};

}  // namespace quillaby
