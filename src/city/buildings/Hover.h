#pragma once

#include "city/buildings/AbsctractHover.h"
#include "ui/blink/Blinker.h"

namespace quillaby {

/// The highlight and the scroll of a building with stages, which follow its look.
class Hover : public AbsctractHover {
public:
    Sprite ruinHover;
    Sprite bronzeHover;
    Sprite silverHover;
    Sprite goldHover;
    Sprite platinumHover;

    Sprite GetSprite() const override;
    void SetSprite(Blinker& blinker) const { blinker.target->Picture(GetSprite()); }

    void OnStart() override;

private:
    void OnStageChanged(Stage stage);

    Stage currentStage_ = Stage::Platinum;
};

}  // namespace quillaby
