#pragma once

#include "progress/developer/GameProgressV1.h"
#include "progress/document/GameProgress.h"

namespace quillaby {

class ProgressUpgrader {
public:
    /// The current document for one of the first version. It lists every puzzle of the catalogue and nothing else.
    static GameProgress UpgradeProgress(const GameProgressV1& gp);

private:
    /// Rates count only when there is one for each puzzle, since otherwise nobody can tell whose they are.
    static SublevelProgress UpgradeSublevel(const SubLevel& subLevel, const SublevelProgressV1* old);
};

}  // namespace quillaby
