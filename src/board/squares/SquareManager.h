#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/squares/ArrowManager.h"
#include "board/squares/Square.h"
#include "board/squares/SquareMouseListener.h"
#include "chess/Square.h"
#include "puzzles/solution/ArrowDef.h"
#include "runtime/base/Color.h"
#include "runtime/base/Event.h"
#include "runtime/base/PerRun.h"
#include "runtime/scene/SceneObject.h"
#include "ui/themes/AbstractThemeManager.h"

namespace quillaby {

class Arrow;

/// A layer of 64 squares: where they lie, how they light up, and the arrows across them.
class SquareManager : public Component, public ClearableLayer {
public:
    static constexpr float SquareSize = 1;
    /// From a square's corner to its centre.
    static constexpr float SquareOffset = SquareSize / 2;
    static constexpr float BOARD_SIZE = 8 * SquareSize;
    /// The board's lower left corner, whichever side it is seen from.
    static constexpr Vec2 BOARD_CENTER{-4, -4};

    Template regularLight;
    Template regularDark;
    Template highlightedLight;
    Template highlightedDark;
    float emphasizeFactor = 1.2F;
    quillaby::ArrowManager ArrowManager;
    /// The squares are about to go, and are still all there.
    Event<> Clearing;

    /// Whether the board is seen from Black's side. It outlives the layer and the scene.
    static bool isFlipped() { return PerRun<Orientation>().flipped; }
    static void SetFlipped(bool flipped) { PerRun<Orientation>().flipped = flipped; }
    static void Flip() { SetFlipped(!isFlipped()); }

    void Build();
    void Clear() override;

    /// Subscribes to the taps on all the squares that have been built.
    template <class Owner, class Handler>
    void Subscribe(Owner& owner, Handler handler) {
        for (const Tile& tile : tiles_) tile.listener->SquareSelected.Subscribe(owner, handler);
    }

    static bool IsSquareOnBoard(int x, int y) { return ChessEngine::BoardHelper::IsOnBoard(x, y); }
    static Vec2 GetSquareCenter(int x, int y);

    /// By file and rank, by a point of the world, or by name. The last two may give the square off the board.
    Square& GetSquare(int x, int y) { return *TileAt(x, y).square; }
    Square& GetSquare(Vec2 position);
    Square& GetSquare(std::string_view name);

    /// Lights these squares and no others.
    void highlight(const std::vector<ChessEngine::Square>& squares);
    void highlight(int x, int y) { TileAt(x, y).highlight->SetActive(true); }
    void Unhighlight(int x, int y) { TileAt(x, y).highlight->SetActive(false); }
    void UnhighlightAll();

    /// Lights and enlarges a square, and points to it from another.
    void Emphasize(ChessEngine::Square from, ChessEngine::Square square);
    /// Also puts out all other lights and arrows.
    void DeEmphasize(ChessEngine::Square square);
    void Flash(int x, int y) { Start(DoFlash(x, y, 3)); }

    /// Null when a square is off the board, or when the same arrow was there and has been taken away.
    Arrow* ShowArrow(std::string_view fromStr, std::string_view toStr, Color color = ArrowDef::GREEN);
    Arrow* ShowArrow(const Square& from, const Square& to, Color color);
    void ClearArrows() { ArrowManager.ClearArrows(); }
    std::vector<std::string> GetArrowStrings() const { return ArrowManager.GetArrowStrings(); }

private:
    static constexpr float FLASH_ON = 0.6F;
    static constexpr float FLASH_OFF = 0.3F;

    struct Orientation {
        bool flipped = false;
    };

    struct Tile {
        std::unique_ptr<Square> square;
        Ref<SquareMouseListener> listener;
        Ref<SceneObject> highlight;
    };

    Tile& TileAt(int x, int y) { return tiles_.at((static_cast<std::size_t>(x) * 8) + static_cast<std::size_t>(y)); }
    Tile MakeTile(int x, int y);
    Routine DoFlash(int x, int y, int times);
    void OnArrowBegin(const SquareSelectedEvent& e);
    void OnArrowEnd(const SquareSelectedEvent& e);

    /// File by file, from a1.
    std::vector<Tile> tiles_;
    Square offBoard_{-1, -1};
    Ref<Square> arrowBegin_;
};

}  // namespace quillaby
