/*
 * Builds the grid of puzzle tiles for one sublevel and replaces it with a neighbour's on request.
 * ShowMenu has to come first, since it sets level_ and sublevel_, on which filling, layout and
 * navigation rely. It adds the title and tiles, connects the bottom panel and sets the suggested
 * tile blinking. The panel's actions create a second container under the same parent, call its
 * ShowMenu and slide both sideways, after which the old container destroys itself.
 */
#include "menus/grid/PuzzleEntriesContainerScript.h"

#include <algorithm>
#include <stdexcept>

#include "menus/frame/MenuScript.h"
#include "menus/grid/PuzzleEntryBottomNavigationScript.h"
#include "menus/grid/PuzzleEntryScript.h"
#include "menus/grid/WalkmeEntryScript.h"
#include "menus/listings/ScalesItem.h"
#include "puzzles/levels/Level.h"
#include "runtime/scene/World.h"
#include "ui/blink/Blinker.h"
#include "ui/text/AbstractLocalized.h"
#include "ui/tween/GeneralMovementScript.h"

namespace quillaby {

void PuzzleEntriesContainerScript::ShowMenu(Level& level, const std::string& subLevelName,
                                            const std::string& captionKey, const Template& walkMeTemplate,
                                            const SceneChanger::Templates& boardSceneTemplates,
                                            BottomPanel& bottomPanel) {
    level_ = &level;
    sublevel_ = level.GetSubLevel(subLevelName);
    // Thrown before anything is renamed or added.
    if (!sublevel_) throw std::invalid_argument("There is no puzzle grid for " + subLevelName);
    Object().name = "PuzzleEntriesContainer_" + subLevelName;

    AddTitle(captionKey);
    AddTiles(walkMeTemplate, boardSceneTemplates);
    bottomPanel.SetNavigation(*sublevel_, WhileAlive(*this, [this, &bottomPanel] { ShowNext(bottomPanel); }),
                              WhileAlive(*this, [this, &bottomPanel] { ShowPrevious(bottomPanel); }));
    // MenuScript::ShowPage builds its configuration keys from this name, so they change with the
    // sublevel.
    if (auto* menu = Object().FindInParents<MenuScript>()) menu->Object().name = subLevelName + "Menu";
    // Comes last, because the suggestion is looked up among the tiles just added.
    ShowNextPuzzle();
}

void PuzzleEntriesContainerScript::AddTitle(const std::string& captionKey) {
    SceneObject& title = World::Instance().Instantiate(TITLE_TEMPLATE, &Object()).At(TITLE_POSITION);
    if (auto* caption = title.FindInChildren<AbstractLocalized>()) caption->SetCurrntText(captionKey, true);
}

void PuzzleEntriesContainerScript::AddTiles(const Template& walkMeTemplate,
                                            const SceneChanger::Templates& boardSceneTemplates) {
    int cells = 0;
    // The walk-me tile takes cell 0 but no number. With it, three puzzles lie in cells 1 to 3 and
    // still read 1, 2, 3.
    if (walkMeTemplate) MakeWalkMeTile(AddTile(cells++), walkMeTemplate);

    int number = 0;
    for (const IndexedPuzzle& entry : SortedPuzzles()) {
        PuzzleEntryScript& tile = AddTile(cells++);
        tile.SetPuzzle(*level_, sublevel_->Name, entry.Index, entry.Puzzle->CoinType());
        tile.SetText(std::to_string(++number));
        tile.BoardSceneTemplates = boardSceneTemplates;
    }
    // Reports the height of the last tile. An empty grid has cells at 0, and the max turns -1 into
    // the first cell.
    Filled.Raise(sublevel_->Name, CellPosition(std::max(cells - 1, 0)).y);
}

PuzzleEntryScript& PuzzleEntriesContainerScript::AddTile(int cell) {
    SceneObject& tile = World::Instance().Instantiate(PuzzleEntryScript::TEMPLATE, &Object());
    tile.name = std::to_string(cell + 1);
    return tile.At(CellPosition(cell)).InLayer(Layer::Menu, 2).Tappable().Get<PuzzleEntryScript>();
}

void PuzzleEntriesContainerScript::MakeWalkMeTile(PuzzleEntryScript& tile, const Template& walkMeTemplate) const {
    auto& walkMe = tile.Object().Add<WalkmeEntryScript>();
    walkMe.WalkMeTemplate = walkMeTemplate;
    walkMe.blinker = tile.blinker;
    walkMe.SetPuzzle(*level_, sublevel_->Name, 0);
    walkMe.SetSprite(tile.walkmeNormal);
    // Goes last, since the blinker and the sprite are read from the tile script above. Without it,
    // SuggestedTile would count the walk-me tile as a puzzle.
    tile.Remove();
}

// Cells fill row by row, downwards: with 4 columns, cell 6 lies in column 2 of row 1, two steps
// right and one down. The layout depends on the number of puzzles alone; the walk-me tile is not
// counted.
Vec2 PuzzleEntriesContainerScript::CellPosition(int cell) const {
    const Layout layout = sublevel_->GetPuzzles().size() <= MOST_IN_ROOMY_LAYOUT ? ROOMY : DENSE;
    const int column = cell % layout.columns;
    const int row = cell / layout.columns;
    return FIRST_CELL + layout.step * Vec2{static_cast<float>(column), static_cast<float>(-row)};
}

std::vector<IndexedPuzzle> PuzzleEntriesContainerScript::SortedPuzzles() const {
    std::vector<IndexedPuzzle> puzzles;
    for (const auto& puzzle : sublevel_->GetPuzzles()) {
        // The index is noted before sorting, so a tile still names its puzzle by the place in the
        // sublevel. If the first of three puzzles has the highest coin type and the others share a
        // lower one, the grid holds the indices 1, 2, 0 under the numbers 1, 2, 3.
        puzzles.push_back({static_cast<int>(puzzles.size()), puzzle.get()});
    }
    // Stable, so puzzles of the same coin type keep the sublevel's order.
    std::stable_sort(puzzles.begin(), puzzles.end(), [](const IndexedPuzzle& first, const IndexedPuzzle& second) {
        return first.Puzzle->CoinType() < second.Puzzle->CoinType();
    });
    return puzzles;
}

void PuzzleEntriesContainerScript::ShowNextPuzzle() {
    if (!Object().IsActiveInScene()) return;
    const PuzzleEntryBaseScript* suggested = SuggestedTile();
    if (!suggested || !suggested->blinker) return;
    suggested->blinker->SetSprite();

    // A further call finds the same Blinker and points it at the new tile instead of adding a
    // second.
    auto& blinker = Object().GetOrAdd<Blinker>();
    blinker.blinkType = ObjectHintType::OnOff;
    blinker.target = suggested->blinker->Object();
    blinker.DoBlink();
}

// The walk-me tile comes first until some puzzle shows progress, then the first puzzle without
// progress, then the first not yet full. With tile 1 full, 2 partly done and 3 untouched, 3 is
// suggested; once 3 has progress, it is 2. When all are full the result is null and nothing
// blinks.
PuzzleEntryBaseScript* PuzzleEntriesContainerScript::SuggestedTile() const {
    const auto tiles = Object().FindAllInChildren<PuzzleEntryScript>();
    const auto first = [&tiles](auto wanted) {
        const auto found = std::find_if(tiles.begin(), tiles.end(), wanted);
        return found == tiles.end() ? nullptr : *found;
    };

    auto* walkMe = Object().FindInChildren<WalkmeEntryScript>();
    if (walkMe && !first([](const auto* tile) { return tile->IsProgress(); })) return walkMe;
    if (auto* open = first([](const auto* tile) { return !tile->IsProgress(); })) return open;
    return first([](const auto* tile) { return !tile->IsFullProgress(); });
}

void PuzzleEntriesContainerScript::ShowNext(BottomPanel& bottomPanel) {
    if (sublevel_->Next) ShowNewContainer(*sublevel_->Next, -1, bottomPanel);
}

void PuzzleEntriesContainerScript::ShowPrevious(BottomPanel& bottomPanel) {
    if (sublevel_->Previous) ShowNewContainer(*sublevel_->Previous, 1, bottomPanel);
}

void PuzzleEntriesContainerScript::ShowNewContainer(const SubLevel& target, float direction, BottomPanel& bottomPanel) {
    // The scales have a scene of their own in place of a grid.
    if (target.Name == ScalesItem::SCALES) return SceneChanger::LoadScene(ScalesItem::SCALES);
    const ListingScript* listing = GetListing(target);
    // The listing supplies the caption and templates; without one the present grid simply stays.
    if (!listing) return;

    SceneObject& coming = World::Instance().Instantiate(TEMPLATE_PATH, Object().Parent());
    coming.Get<PuzzleEntriesContainerScript>().ShowMenu(*level_, target.Name, listing->CaptionKey,
                                                        listing->WalkMeTemplate, listing->templatesToLoadInBoardScene,
                                                        bottomPanel);
    const float y = Object().Position().y;
    // The direction is the way this grid leaves. For the next sublevel it is -1: the new grid
    // starts on the right and this one goes off to the left, both at the same height.
    coming.SetPosition({-direction * SLIDE_DISTANCE, y});
    GeneralMovementScript::Of(coming).MoveTo(Vec2{0, y}, SLIDE_TIME);
    // Destroyed only on arrival, so that the old grid stays visible while it slides.
    GeneralMovementScript::Of(Object()).MoveTo(Vec2{direction * SLIDE_DISTANCE, y}, SLIDE_TIME,
                                               [this] { Object().Destroy(); });
}

const ListingScript* PuzzleEntriesContainerScript::GetListing(const SubLevel& subLevel) {
    for (const auto* listing : World::Instance().FindAll<ListingScript>(Search::All)) {
        if (listing->Title == subLevel.Name) return listing;
    }
    return nullptr;
}

}  // namespace quillaby
