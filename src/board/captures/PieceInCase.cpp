/*
 * Shows the captured pieces of one kind as a single picture with a number. Changes of the count go
 * through SetValues, which keeps the picture's visibility and the number in step with it.
 */
#include "board/captures/PieceInCase.h"

#include <algorithm>
#include <utility>

#include "board/pieces/Animation.h"
#include "board/pieces/Piece.h"
#include "board/pieces/PieceManager.h"
#include "runtime/render/SpriteRenderer.h"

namespace quillaby {

// Only the first piece sets picture and tag; later ones just raise the count.
void PieceInCase::Display(const Piece& captured) {
    if (pieceCount_ == 0) {
        UpdateSprite(captured);
        Object().tag = captured.ToString();
    }
    SetValues(pieceCount_ + 1, Shown());
}

void PieceInCase::Flip(PieceInCase& other, Vec2 scale) {
    const int count = pieceCount_;
    // Count and picture are saved first, because the next line overwrites both.
    const Sprite sprite = Shown();
    SetValues(other.pieceCount_, other.Shown());
    other.SetValues(count, sprite);
    std::swap(Object().tag, other.Object().tag);
    pieceGO->Scaled(scale);
    other.pieceGO->Scaled(scale);
}

void PieceInCase::UpdatePiece(PieceManager& pieces) {
    // Clear leaves the tag alone, so an emptied shelf still gets its new picture.
    if (!Object().tag.empty()) UpdateSprite(pieces.getPiece(Object().tag)->Get<Piece>());
}

Sprite PieceInCase::GetSprite(const Piece& piece) {
    const auto* facing = piece.Object().Find<Animation>();
    return facing ? facing->s : piece.Object().Get<SpriteRenderer>().sprite;
}

Sprite PieceInCase::Shown() const {
    return pieceGO->GetOrAdd<SpriteRenderer>().sprite;
}

void PieceInCase::UpdateSprite(const Piece& piece) {
    const CustomScale& inCase = piece.pieceCaseScale;
    pieceGO->Picture(GetSprite(piece)).Scaled(inCase.Enabled ? inCase.scale : piece.Object().localScale);
}

void PieceInCase::SetValues(int count, Sprite sprite) {
    pieceCount_ = count;
    pieceGO->Picture(sprite).SetActive(count > 0);
    // Counts past the last entry show that entry: with nine entries, a count of 12 shows index 8,
    // while pieceCount_ stays 12.
    numberGO->Show(std::min(count, static_cast<int>(numberGO->numbers.size()) - 1));
}

}  // namespace quillaby
