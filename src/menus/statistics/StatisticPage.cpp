/*
 * Builds the table from top to bottom while gathering the totals for its last row.
 */
#include "menus/statistics/StatisticPage.h"

#include "menus/statistics/StatRow.h"

namespace quillaby {

void StatisticPage::ShowLevels() const {
    StatItem totals{.Name = TOTALS};
    float y = startY;
    for (const StatItem& item : StatManager::Instance().GetStatistics()) {
        CreateLine(item, y);
        y += step;
        CalcSuccess(totals, item);
        totals.Completed += item.Completed;
        totals.Total += item.Total;
    }
    // By now `y` is one step below the last level: after rows at 2.5 and 1.5, the totals stand at
    // 0.5.
    CreateLine(totals, y);
}

void StatisticPage::CreateLine(const StatItem& item, float y) const {
    container->Child(item.Name, rowTemplate).At({0, y}).Get<StatRow>().SetData(item);
}

void StatisticPage::CalcSuccess(StatItem& totals, const StatItem& item) {
    const int completed = totals.Completed + item.Completed;
    if (completed == 0) return;
    // Two solved at 50 and six at 90 give (100 + 540) / 8 = 80.
    totals.Success = (totals.Completed * totals.Success + item.Completed * item.Success) / completed;
}

}  // namespace quillaby
