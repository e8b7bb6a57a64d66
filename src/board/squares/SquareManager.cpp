/*
 * Builds the layer's tiles, each a square with a tappable object and a hidden highlight, and maps
 * between squares, points and names. Lookups by file and rank index tiles_, so Build must have run
 * first. Centres are worked out while building, and SetFlipped moves no objects, so a turned board
 * shows once the layer has been cleared and built again. Arrows are handed on to ArrowManager,
 * after squares off the board have been filtered out.
 */
#include "board/squares/SquareManager.h"

#include <algorithm>
#include <utility>

#include "board/squares/Arrow.h"
#include "chess/SquareSet.h"
#include "runtime/base/Log.h"
#include "runtime/host/InputEvent.h"

namespace quillaby {

void SquareManager::Build() {
    // TileAt relies on this order, with the index x * 8 + y: e4 is (4, 3), at 35.
    for (const ChessEngine::Square square : ChessEngine::SquareSet::All()) {
        tiles_.push_back(MakeTile(square.x, square.y));
    }
}

SquareManager::Tile SquareManager::MakeTile(int x, int y) {
    auto square = std::make_unique<Square>(x, y);
    const Vec2 center = GetSquareCenter(x, y);
    // a1 is (0, 0), an even sum and so dark; b1 is (1, 0) and light.
    const bool isLight = (x + y) % 2 == 1;

    SceneObject& object = Object().Child(square->Name, isLight ? regularLight : regularDark);
    auto& listener = object.At(center).InLayer(Layer::Squares).Tappable().Add<SquareMouseListener>();
    listener.Square = *square;
    listener.OnArrowBegin.Subscribe(*this, &SquareManager::OnArrowBegin);
    listener.OnArrowEnd.Subscribe(*this, &SquareManager::OnArrowEnd);
    square->SceneObject = object;

    SceneObject& light = Object().Child(square->Name + "HL", isLight ? highlightedLight : highlightedDark);
    // The square is on the heap, so the listener's reference to it still holds when the tile moves
    // into the vector.
    return {std::move(square), listener, light.At(center).InLayer(Layer::Squares, 1).Hidden()};
}

void SquareManager::Clear() {
    Clearing.Raise();
    for (const Tile& tile : std::exchange(tiles_, {})) {
        tile.square->SceneObject->Destroy();
        tile.highlight->Destroy();
    }
    ClearArrows();
}

// e4 lies (4.5, 3.5) from the corner of a1, which is (0.5, -0.5) in the world; on a flipped board
// it is at (-0.5, 0.5).
Vec2 SquareManager::GetSquareCenter(int x, int y) {
    const Vec2 fromA1 =
        Vec2{static_cast<float>(x), static_cast<float>(y)} * SquareSize + Vec2{SquareOffset, SquareOffset};
    return BOARD_CENTER + (isFlipped() ? Vec2{BOARD_SIZE, BOARD_SIZE} - fromA1 : fromA1);
}

Square& SquareManager::GetSquare(Vec2 position) {
    constexpr Rect BOARD{BOARD_CENTER, BOARD_CENTER + Vec2{BOARD_SIZE, BOARD_SIZE}};
    if (!BOARD.Contains(position)) return offBoard_;
    const Vec2 fromA1 = isFlipped() ? BOARD.max - position : position - BOARD.min;
    // A point on the far edge is 8 squares away, which min brings back to 7.
    const auto index = [](float distance) { return std::min(static_cast<int>(distance / SquareSize), 7); };
    return GetSquare(index(fromA1.x), index(fromA1.y));
}

Square& SquareManager::GetSquare(std::string_view name) {
    const Square named(name);
    if (named.IsOnBoard()) return GetSquare(named.X, named.Y);
    Log::Debug("Square is outside the board: {}", name);
    return offBoard_;
}

void SquareManager::highlight(const std::vector<ChessEngine::Square>& squares) {
    UnhighlightAll();
    for (const ChessEngine::Square square : squares) highlight(square.x, square.y);
}

void SquareManager::UnhighlightAll() {
    for (const Tile& tile : tiles_) tile.highlight->SetActive(false);
}

void SquareManager::Emphasize(ChessEngine::Square from, ChessEngine::Square square) {
    Log::Debug("Emphasize {} {}", square.x, square.y);
    highlight(square.x, square.y);
    // UnhighlightAll does not undo the scale, so each Emphasize needs one DeEmphasize of the same
    // square; two in a row would enlarge it by 1.44.
    TileAt(square.x, square.y).highlight->localScale *= emphasizeFactor;
    ShowArrow(from.name(), square.name());
}

void SquareManager::DeEmphasize(ChessEngine::Square square) {
    TileAt(square.x, square.y).highlight->localScale /= emphasizeFactor;
    UnhighlightAll();
    ClearArrows();
}

// Three flashes take 3 * (0.6 + 0.3) = 2.7 seconds, the last dark pause included.
Routine SquareManager::DoFlash(int x, int y, int times) {
    for (int flash = 0; flash < times; ++flash) {
        highlight(x, y);
        co_await Seconds{FLASH_ON};
        Unhighlight(x, y);
        co_await Seconds{FLASH_OFF};
    }
}

Arrow* SquareManager::ShowArrow(std::string_view fromStr, std::string_view toStr, Color color) {
    return ShowArrow(GetSquare(fromStr), GetSquare(toStr), color);
}

Arrow* SquareManager::ShowArrow(const Square& from, const Square& to, Color color) {
    // Tested before the dereference below, as the square off the board has no SceneObject to draw
    // from.
    if (!from.IsOnBoard() || !to.IsOnBoard()) return nullptr;
    return ArrowManager.ShowArrow(*from.SceneObject, *to.SceneObject, color);
}

void SquareManager::OnArrowBegin(const SquareSelectedEvent& e) {
    if (arrowBegin_) return;
    Log::Debug("On Arrow Begin");
    arrowBegin_ = e.Square;
}

void SquareManager::OnArrowEnd(const SquareSelectedEvent& e) {
    if (!arrowBegin_) return;
    const Color color = e.KeyCode == Key::LeftShift ? ArrowDef::YELLOW
                        : e.KeyCode == Key::LeftAlt ? ArrowDef::RED
                                                    : ArrowDef::GREEN;
    // The start is cleared as it is used, ready for the next gesture. The end comes from the
    // pointer's position, and a release off the board draws nothing.
    ShowArrow(*std::exchange(arrowBegin_, nullptr), GetSquare(e.Position), color);
}

}  // namespace quillaby
