/*
 * Lays out the statistics page: a title, a fixed heading row and a table. No rows are made here;
 * StatisticPage is handed BuildStatRow as a template, along with an empty container and the
 * spacing. Heading and rows take their columns from the same constants, so the two stay aligned.
 */
#include "scenes/tent/StatisticsTable.h"

#include "menus/statistics/StatRow.h"
#include "menus/statistics/StatisticPage.h"
#include "scenes/kit/Texts.h"
#include "scenes/menus/PageParts.h"

namespace quillaby {
namespace {

constexpr float ROW_PITCH = 0.775F;
constexpr float HEADING_Y = 3.08F;

constexpr Vec2 NAME_COLUMN{-2.85F, 0};
constexpr Vec2 TOTAL_COLUMN{0.55F, 0};
constexpr Vec2 COMPLETED_COLUMN{2.5F, 0};
constexpr Vec2 SUCCESS_COLUMN{4.45F, 0};
constexpr float NAME_WIDTH = 4.7F;
constexpr TextStyle CELL{.box = {1.75F, 0}};

void AddTableHeading(SceneObject& page) {
    SceneObject& heading = page.Child("Heading").At({0, HEADING_Y}).Picture("ui/menu/row_strong");
    AddCaption(heading, "STAT_LEVEL", NAME_COLUMN, NAME_WIDTH);
    AddText(heading, "STAT_TOTAL", TOTAL_COLUMN, CELL);
    AddText(heading, "STAT_COMPLETED", COMPLETED_COLUMN, CELL);
    AddText(heading, "STAT_SUCCESS", SUCCESS_COLUMN, CELL);
    MirrorForRightToLeft(heading);
}

void BuildStatRow(SceneObject& root) {
    // The object's name picks the picture, so it must be set before this runs.
    auto& row = root.Picture(root.name == StatisticPage::TOTALS ? "ui/menu/row_strong" : "ui/menu/row").Add<StatRow>();
    row.Name = AddCaption(root, "", NAME_COLUMN, NAME_WIDTH);
    row.total = AddLabel(root, "Total", TOTAL_COLUMN, CELL);
    row.completed = AddLabel(root, "Completed", COMPLETED_COLUMN, CELL);
    row.percentage = AddLabel(root, "Percentage", SUCCESS_COLUMN, CELL);
    MirrorForRightToLeft(root);
}

}  // namespace

void AddStatisticsPage(MenuScript& menu) {
    SceneObject& page = AddTitledPage(menu, MenuScript::STATISTICS_PAGE_INDX, "Statistics", "STATISTICS");
    AddTableHeading(page);
    auto& table = page.Add<StatisticPage>();
    table.rowTemplate = BuildStatRow;
    table.container = page.Child("Rows");
    // The first row starts one pitch below the heading, at 3.08 - 0.775 = 2.305; the step is
    // negative because rows go downwards.
    table.startY = HEADING_Y - ROW_PITCH;
    table.step = -ROW_PITCH;
}

}  // namespace quillaby
