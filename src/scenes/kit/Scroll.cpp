/*
 * Builds a tooltip that looks like a scroll: a strip of paper tiles between two rollers, with a
 * title, a badge, dots and a body of two lines. TooltipScript sits on the root and
 * TooltipControlScript on the "Scroll" child, and both are given the same title and body. The
 * helpers make the parts, and BuildScrollTooltip joins them in an order that matters, because some
 * parts refer to others.
 */
#include "scenes/kit/Scroll.h"

#include <fmt/format.h>

#include "scenes/kit/Texts.h"
#include "ui/widgets/number.h"

namespace quillaby {
namespace {

// With these numbers the tiles' centres run from -0.28 to -0.28 + 35 * 0.08 = 2.52. A change to
// one of them moves the paper's right end, which the body's lines have to stay within.
constexpr int SCROLL_TILES = 36;
constexpr float SCROLL_FIRST_TILE = -0.28F;
constexpr float SCROLL_PITCH = 0.08F;

TitleScript& AddScrollTitle(SceneObject& scroll) {
    auto& title = scroll.Child("Title").Picture("ui/tooltip/title").Hidden().Add<TitleScript>();
    title.localizedText =
        AddText(title.Object(), "", {0, 0.02F}, {.size = 0.32F, .box = {2.85F, 0.46F}}, Palette::WHITE);
    return title;
}

void AddScrollPaper(TooltipControlScript& control) {
    SceneObject& scroll = control.Object();
    for (int tile = 0; tile < SCROLL_TILES; ++tile) {
        const float x = SCROLL_FIRST_TILE + SCROLL_PITCH * static_cast<float>(tile);
        control.tiles.emplace_back(scroll.Child("Tile").At({x, 0}).Picture("ui/tooltip/tile"));
    }
    // The rollers stand at -0.31 and 0.31, the left one just outside the first tile. Only the
    // right one is handed to the control.
    const Vec2 end{0.03F - SCROLL_FIRST_TILE, 0};
    scroll.Child("LeftTube").At(-end).Picture("ui/tooltip/roller");
    control.rightTube = scroll.Child("RightTube").At(end).Picture("ui/tooltip/roller");
    scroll.Tappable({0.84F, 0.84F});
}

SceneObject& AddScrollBadge(SceneObject& scroll) {
    SceneObject& badge = scroll.Child("Badge").At({0, 0.04F}).Scaled(0.8F).Hidden();
    auto& digit = badge.Add<number>();
    // Sprites are added in rising order, so that the index in the list equals the digit.
    for (int value = 0; value <= 9; ++value) {
        digit.numbers.emplace_back(fmt::format("Prefab/Tooltip/Sprites/{}", value));
    }
    return badge;
}

DotsScript& AddScrollDots(SceneObject& scroll) {
    auto& dots = scroll.Child("Dots").At({0, -0.235F}).Picture("ui/tooltip/dots").Add<DotsScript>();
    dots.normal = "ui/tooltip/dots";
    dots.selected = "ui/tooltip/dots_selected";
    return dots;
}

ContentScript& AddScrollBody(SceneObject& scroll) {
    auto& body = scroll.Child("Content").At({0.6F, 0.05F}).Hidden().Add<ContentScript>();
    const auto addLine = [&](const char* name, float x, float width, Color color) -> SceneObject& {
        SceneObject& line = body.Object().Child(name).At({x, -0.05F});
        // AddText names its object "Text"; here it is renamed to "Value", the name under which
        // each line holds its text.
        AddText(line, "", {}, {.size = 0.36F, .box = {width, 0}}, color).Object().name = "Value";
        return line;
    };
    body.levelGO = addLine("Level", 0.3F, 1.2F, Palette::TEXT);
    // Centred at 0.3 and 1.39, the two boxes span -0.3 to 0.9 and 0.98 to 1.8, so the lines leave
    // a gap of 0.08 and do not overlap.
    body.progressGO = addLine("Progress", 1.39F, 0.82F, Palette::TERRACOTTA);
    return body;
}

void BuildScrollTooltip(SceneObject& root) {
    SceneObject& scroll = root.Child("Scroll");
    auto& control = scroll.Add<TooltipControlScript>();
    auto& tooltip = root.Add<TooltipScript>();
    tooltip.control = control;
    tooltip.title = control.title = AddScrollTitle(scroll);
    AddScrollPaper(control);
    // Needs the tiles, so the paper has to be added first. Of 36 tiles this takes index 17, whose
    // centre is at 1.08.
    control.title->middle = control.tiles[SCROLL_TILES / 2 - 1];
    tooltip.num = AddScrollBadge(scroll);
    control.dots = AddScrollDots(scroll);
    tooltip.content = control.content = AddScrollBody(scroll);
}

}  // namespace

TooltipScript& AddScrollTooltip(SceneObject& parent, Vec2 position) {
    return parent.Child("Tooltip", BuildScrollTooltip).At(position).Get<TooltipScript>();
}

}  // namespace quillaby
