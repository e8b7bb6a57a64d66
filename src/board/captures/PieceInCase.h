#pragma once

#include "runtime/render/Sprite.h"
#include "runtime/scene/SceneObject.h"
#include "ui/widgets/number.h"

namespace quillaby {

class Piece;
class PieceManager;

/// One shelf of a capture case: a picture of one kind of piece, and how many of them there are.
///
/// Once it has held a piece, its object's tag is that piece's.
class PieceInCase : public Component {
public:
    Ref<number> numberGO;
    Ref<SceneObject> pieceGO;
    int orderInLayer = 1;

    int Count() const { return pieceCount_; }

    void Display(const Piece& captured);
    void Clear() { SetValues(0, Shown()); }
    /// Exchanges what the two shelves hold.
    void Flip(PieceInCase& other, Vec2 scale);
    /// Takes its picture anew from a set of pieces.
    void UpdatePiece(PieceManager& pieces);

    void OnStart() override { pieceGO->order = orderInLayer; }

private:
    static Sprite GetSprite(const Piece& piece);

    Sprite Shown() const;
    void UpdateSprite(const Piece& piece);
    void SetValues(int count, Sprite sprite);

    int pieceCount_ = 0;
};

}  // namespace quillaby
