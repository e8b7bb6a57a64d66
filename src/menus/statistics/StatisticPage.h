#pragma once

#include "progress/statistics/StatManager.h"
#include "runtime/scene/SceneObject.h"

namespace quillaby {

/// A table of the child's results, level by level and in all, as they were when the page was first shown.
class StatisticPage : public Component {
public:
    static constexpr const char* TOTALS = "TOTALS";

    /// Has a `StatRow`. Each row's object is named after its key.
    Template rowTemplate;
    Ref<SceneObject> container;
    float startY = 2.5F;
    float step = -1;

    void ShowLevels() const;
    void CreateLine(const StatItem& item, float y) const;

    /// Folds a level's success into the mean, weighted by solved puzzles, before its counts are added.
    static void CalcSuccess(StatItem& totals, const StatItem& item);

    void OnStart() override { ShowLevels(); }
};

}  // namespace quillaby
