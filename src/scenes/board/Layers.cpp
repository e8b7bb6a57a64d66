/*
 * Registers a builder for each theme of the hall, the frame, the squares and the pieces, under the
 * template name that the theme's own category gives. The functions above DescribeBoardLayers only
 * prepare a closure, and nothing is built until a template is run on a root object. What a closure
 * needs later it therefore has to hold itself.
 */
#include "scenes/board/Layers.h"

#include <string>
#include <utility>

#include "board/decorations/FrameScript.h"
#include "board/pieces/PieceManager.h"
#include "board/squares/SquareManager.h"
#include "runtime/render/Sprite.h"
#include "runtime/scene/Resources.h"
#include "runtime/scene/SceneObject.h"
#include "ui/themes/AbstractThemeManager.h"
#include "ui/themes/LayerThemeManagers.h"
#include "ui/themes/ThemeManager.h"

namespace quillaby {

namespace {

// Keeps only the pointer, so the path has to outlive the template, as a string literal does.
Template HallLayer(const char* picture) {
    return [picture](SceneObject& root) { root.Picture(picture).InLayer(Layer::Background); };
}

/// It lies over the capture cases, and keeps the pointer from those parts of them that it hides.
Template FrameLayer(std::string material) {
    return [material](SceneObject& root) {
        root.tag = "Frame";
        // The tap area reaches 4.4 from the middle. A shut case, centred at 3.72 and 1.36 wide,
        // ends at exactly 4.4 and lies wholly under it; an open one begins at 4.44 and is free.
        // Changing one of these sizes means checking the others.
        auto& frame = root.InLayer(Layer::Default, 10).Tappable({8.8F, 8.8F}).Add<FrameScript>();
        // The material is part of each path: "metal" gives "board/frame/metal_white" here and
        // "board/balance/metal" for the rail.
        frame.white = "board/frame/" + material + "_white";
        frame.black = "board/frame/" + material + "_black";
        frame.balanceRail = "board/balance/" + material;
    };
}

// The helper may refer to the path, because it is called only while the builder runs. The
// templates it returns live longer, so each holds a Sprite of its own.
Template SquaresLayer(std::string set) {
    return [path = "board/squares/" + set + '/'](SceneObject& root) {
        const auto tile = [&path](const char* name) -> Template {
            return [picture = Sprite(path + name)](SceneObject& square) { square.Picture(picture); };
        };
        auto& squares = root.Add<SquareManager>();
        squares.regularLight = tile("light");
        squares.regularDark = tile("dark");
        squares.highlightedLight = tile("light_highlighted");
        squares.highlightedDark = tile("dark_highlighted");
    };
}

/// All three sets are drawn to one measure, so they share their layer.
void BuildPiecesLayer(SceneObject& root) {
    root.Add<PieceManager>().PieceInCaseScale = {true, {0.72F, 0.72F}};
}

}  // namespace

void DescribeBoardLayers(Resources& resources) {
    const ThemeManager& themes = ThemeManager::getInstance();
    // Asking the category for the name keeps the registered key equal to the one the category
    // hands out for that theme.
    const auto add = [&resources](const AbstractThemeManager& category, const char* theme, Template build) {
        resources.AddTemplate(std::string(category.GetTemplate(theme)), std::move(build));
    };
    add(themes.background, BackgoundThemeManager::THEME_COLUMNS, HallLayer("board/background/columns"));
    add(themes.background, BackgoundThemeManager::THEME_ARCHS, HallLayer("board/background/archs"));
    add(themes.frame, BoardFrameThemeManager::THEME_WOODEN, FrameLayer("wooden"));
    add(themes.frame, BoardFrameThemeManager::THEME_METAL, FrameLayer("metal"));
    add(themes.squares, SquaresThemeManager::THEME_LIGHT, SquaresLayer("light"));
    add(themes.squares, SquaresThemeManager::THEME_DARK, SquaresLayer("dark"));
    add(themes.pieces, PiecesThemeManager::THEME_CLASSIC1, BuildPiecesLayer);
    add(themes.pieces, PiecesThemeManager::THEME_EGYPT_1, BuildPiecesLayer);
    add(themes.pieces, PiecesThemeManager::THEME_EGYPT_TORSO, BuildPiecesLayer);
}

}  // namespace quillaby
