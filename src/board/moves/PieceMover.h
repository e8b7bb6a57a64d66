#pragma once

#include <vector>

#include "runtime/base/Event.h"
#include "runtime/base/Ref.h"

namespace quillaby {

class BoardManager;
class Piece;
class Square;

/// Carries drawn pieces from square to square, and off the board. The rules hear nothing of it.
///
/// It knows every piece that is under way, so that a board which is about to be rebuilt can first bring them all home.
class PieceMover {
public:
    explicit PieceMover(BoardManager& manager) : manager_(manager) {}

    /// Glides there, unless it has been dragged there, and takes the square once its holder has flown off.
    void MovePiece(Piece& piece, Square& to, Action completion);
    /// Captures whatever stands there, or without `animate` merely hides it.
    void ClearSquare(Square& square, bool animate, Action completion);

    bool IsBusy() const;
    /// From the start of its glide until it has taken its square, which waits for that square's holder to fly off.
    bool IsCarrying(const Piece& piece) const;
    /// Finishes every glide and flight at once, with all that follows from them.
    void Hurry();
    /// Forgets the glides, whose pieces are about to be destroyed.
    void Cancel() {
        glides_.clear();
        carried_.clear();
    }

private:
    static constexpr float GLIDE_TIME = 0.5F;

    struct Glide {
        Ref<Piece> piece;
        Ref<Square> to;
        Action completion;
    };

    bool IsAlreadyOnSquare(const Piece& piece, const Square& to) const;
    void EndGlide(Piece& piece);
    void Land(Piece& piece, Square& to, Action completion);
    static void PlayRegularMoveSound();

    BoardManager& manager_;
    std::vector<Glide> glides_;
    std::vector<Ref<Piece>> carried_;
};

}  // namespace quillaby
