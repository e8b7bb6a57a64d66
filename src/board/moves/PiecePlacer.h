#pragma once

#include <string_view>

#include "runtime/scene/SceneObject.h"

namespace quillaby {

class BoardManager;
class Piece;
class Square;

/// Stands drawn pieces on drawn squares, at once and without asking the rules.
class PiecePlacer {
public:
    static constexpr bool SWAP = true;
    static constexpr bool DONT_SWAP = false;
    static constexpr bool CENTER_PIECE = true;
    static constexpr bool DONT_CENTER_PIECE = false;

    explicit PiecePlacer(BoardManager& manager) : manager_(manager) {}

    /// Brings a piece out of its pool.
    void PlacePiece(std::string_view tag, int x, int y);
    /// A piece that is in the way is left without a square, or with `swapIfNotEmpty` gets the one that was vacated.
    void PlacePiece(Piece& piece, Square& square, bool swapIfNotEmpty, bool recenter);
    /// Only moves the picture.
    void PlacePieceInSquareCenter(Piece& piece, const Square& square);
    /// Returns a piece that was picked up to its square.
    void PutBack(Piece& piece);
    /// Parts a piece from its square.
    static void Unlink(Piece& piece);

    /// Where a piece stands on a square.
    Vec2 GetPiecePosition(const SceneObject& piece, const Square& square) const;
    /// Turns every character towards the other side's king.
    void LookAtKing();

private:
    /// Pieces lower on the screen stand in front.
    static void SetPieceOrder(SceneObject& piece, int row);

    BoardManager& manager_;
};

}  // namespace quillaby
