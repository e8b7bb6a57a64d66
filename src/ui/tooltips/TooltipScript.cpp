/*
 * Hands a scroll's description to its parts: the badge, the title and the content. Init stores the
 * names and sets up the badge, then looks up the success rate, and a later UpdateProgress repeats
 * only the lookup.
 */
#include "ui/tooltips/TooltipScript.h"

#include "puzzles/levels/LevelFactory.h"
#include "ui/widgets/number.h"

namespace quillaby {

void TooltipScript::Init(const TooltipInfo& info) {
    Number = info.Number;
    Title = info.TitleKey;
    levelName_ = info.LevelName;
    subLevelName_ = info.SublevelName;
    Init();
}

void TooltipScript::Init() {
    const bool isDigit = Number >= 1 && Number <= 9;
    // An icon wins over the digit; with no icon and a number such as 0 or 12, the badge is hidden.
    num->SetActive(iconSprite || isDigit);
    if (iconSprite) {
        num->Picture(iconSprite);
    } else if (isDigit) {
        num->Get<number>().Show(Number);
    }
    title->Title = Title;
    UpdateProgress();
}

void TooltipScript::UpdateProgress() {
    // Without a level name the content keeps the rate it has.
    if (!levelName_.empty()) UpdateProgress(SuccessRate());
}

double TooltipScript::SuccessRate() const {
    const Level* level = LevelFactory::GetLevel(levelName_);
    if (!level) return 0;
    if (subLevelName_.empty()) return level->GetSuccessRate();
    const SubLevel* subLevel = level->GetSubLevel(subLevelName_);
    return subLevel ? subLevel->GetSuccessRate() : 0;
}

}  // namespace quillaby
