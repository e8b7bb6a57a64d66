/*
 * Keeps the link between pieces and squares, which runs both ways: PlacePiece sets piece.Square
 * and square.Piece together, and Unlink clears them together. The picture's position is worked out
 * apart from the links, so a piece can be drawn on a square before it holds it.
 */
#include "board/moves/PiecePlacer.h"

#include "board/BoardManager.h"
#include "board/pieces/Animation.h"
#include "board/pieces/Piece.h"
#include "board/squares/Square.h"
#include "board/squares/SquareManager.h"
#include "chess/Color.h"
#include "runtime/base/Ref.h"
#include "runtime/input/Collider.h"

namespace quillaby {

// The tag must be a piece's. Activating the object is what takes it out of the pool, since
// getPiece looks for an inactive one.
void PiecePlacer::PlacePiece(std::string_view tag, int x, int y) {
    SceneObject& object = *manager_.pieceManager->getPiece(tag);
    auto& piece = object.Get<Piece>();
    object.SetActive(true);
    PlacePiece(piece, manager_.squareManager->GetSquare(x, y), DONT_SWAP, CENTER_PIECE);
    if (auto* facing = object.Find<Animation>()) facing->AdjustForFlip(piece.Color(), SquareManager::isFlipped());
    manager_.input.SubscribeToPiece(piece);
}

void PiecePlacer::PlacePiece(Piece& piece, Square& square, bool swapIfNotEmpty, bool recenter) {
    if (recenter) PlacePieceInSquareCenter(piece, square);
    // Read before Unlink clears it, for the swap below. Unlinking the piece before looking at the
    // target also means that a piece put back on its own square does not find itself in the way.
    const Ref<Square> previous = piece.Square;
    Unlink(piece);
    const Ref<Piece> displaced = square.Piece;
    if (displaced) Unlink(*displaced);

    piece.Square = square;
    square.Piece = piece;
    SetPieceOrder(piece.Object(), square.Y);
    // A piece fresh from the pool has no previous square, so nothing is swapped. DONT_SWAP ends
    // the recursion after one step.
    if (swapIfNotEmpty && displaced && previous) PlacePiece(*displaced, *previous, DONT_SWAP, CENTER_PIECE);
}

void PiecePlacer::PlacePieceInSquareCenter(Piece& piece, const Square& square) {
    piece.Object().SetPosition(GetPiecePosition(piece.Object(), square));
}

void PiecePlacer::PutBack(Piece& piece) {
    if (piece.Square) PlacePiece(piece, *piece.Square, DONT_SWAP, CENTER_PIECE);
}

void PiecePlacer::Unlink(Piece& piece) {
    if (piece.Square) piece.Square->Piece = nullptr;
    piece.Square = nullptr;
}

Vec2 PiecePlacer::GetPiecePosition(const SceneObject& piece, const Square& square) const {
    // Half the collider's height makes tall and short pieces stand on the same line. With a height
    // of 1.2, a SquareOffset of 0.5 and a PieceOffsetInSquare of 0.02, the lift is 0.6 - 0.5 +
    // 0.02 = 0.12.
    const float lift = piece.Get<Collider>().LocalBounds().Height() / 2 - SquareManager::SquareOffset +
                       manager_.pieceManager->PieceOffsetInSquare;
    const auto* tweak = piece.Find<PieceTweak>();
    return SquareManager::GetSquareCenter(square.X, square.Y) + Vec2{0, lift} +
           (tweak ? tweak->relativeOffset : Vec2{});
}

void PiecePlacer::LookAtKing() {
    for (const auto side : {ChessEngine::Color::White, ChessEngine::Color::Black}) {
        // Black's tags are in lower case, so White looks for "k". A side with no opposing king on
        // the board keeps its facing.
        const SceneObject* king = manager_.pieceManager->getActivePiece(side == ChessEngine::Color::White ? "k" : "K");
        if (!king) continue;
        for (const SceneObject* piece : manager_.GetActivePieces(side)) {
            auto* facing = piece->Find<Animation>();
            if (facing) facing->LookAtEnimyKing(*piece->Get<Piece>().Square, king->Get<Piece>().Square.Get());
        }
    }
}

void PiecePlacer::SetPieceOrder(SceneObject& piece, int row) {
    // Unflipped, row 1 gets order 9 and row 8 gets 2; flipped, they get 1 and 8. Both ways stay
    // below the 11 of a lifted piece.
    piece.InLayer(Layer::Pieces, SquareManager::isFlipped() ? row : 10 - row);
    piece.localDepth = 0;
}

}  // namespace quillaby
