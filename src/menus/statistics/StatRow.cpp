/*
 * Writes one result into the labels of its table row.
 */
#include "menus/statistics/StatRow.h"

#include <cmath>

namespace quillaby {

void StatRow::SetData(const StatItem& item) const {
    Name->Keys = {item.Name};
    Name->SetCurrntText(item.Name);
    total->text = std::to_string(item.Total);
    completed->text = std::to_string(item.Completed);
    // Before the first completion there is no rate, hence the dash; 66.6 shows as "67%".
    percentage->text = item.Completed == 0 ? "-" : fmt::format("{}%", std::lround(item.Success));
}

}  // namespace quillaby
