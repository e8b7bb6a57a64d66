/*
 * Moves a drawn piece in two stages: a glide, which waits in glides_ until EndGlide takes it out,
 * and a landing, which sends the square's holder away and links the newcomer once that is done.
 * carried_ spans both stages, so a piece can still be carried when its glide is over. The caller's
 * completion runs last, when piece and square already name each other.
 */
#include "board/moves/PieceMover.h"

#include <algorithm>
#include <array>
#include <utility>

#include "board/BoardManager.h"
#include "board/moves/PiecePlacer.h"
#include "board/pieces/DragAndDrop.h"
#include "board/pieces/Piece.h"
#include "board/squares/Square.h"
#include "runtime/base/Random.h"
#include "runtime/scene/SceneObject.h"
#include "ui/sound/Sound.h"
#include "ui/sound/SoundManager.h"
#include "ui/tween/GeneralMovementScript.h"

namespace quillaby {

void PieceMover::MovePiece(Piece& piece, Square& to, Action completion) {
    // A piece that is still gliding lands on its old target first, completion included, so that
    // EndGlide's search by piece does not meet a stale entry.
    EndGlide(piece);
    DragAndDrop::Lift(piece.Object());
    carried_.emplace_back(piece);
    // Goes by where the picture is, not by piece.Square, so a piece that was dragged here lands
    // without a glide.
    if (IsAlreadyOnSquare(piece, to)) return Land(piece, to, std::move(completion));

    glides_.push_back({piece, to, std::move(completion)});
    const Vec2 target = manager_.placer.GetPiecePosition(piece.Object(), to);
    GeneralMovementScript::Of(piece.Object()).MoveTo(target, GLIDE_TIME, [this, &piece] { EndGlide(piece); });
}

void PieceMover::ClearSquare(Square& square, bool animate, Action completion) {
    if (const Ref<Piece> piece = square.Piece) {
        // The square counts as empty from here on, even while its old holder is still flying off.
        // The local Ref is needed because this clears square.Piece.
        PiecePlacer::Unlink(*piece);
        if (animate) return manager_.capturePieceController.OnCapture(*piece, std::move(completion));
        piece->Object().Hidden();
    }
    if (completion) completion();
}

bool PieceMover::IsBusy() const {
    return !glides_.empty() || manager_.capturePieceController.IsBusy();
}

// A completion may start another move, so both lists are asked again on every turn until neither
// holds anything.
void PieceMover::Hurry() {
    while (IsBusy()) glides_.empty() ? manager_.capturePieceController.LandOne() : EndGlide(*glides_.front().piece);
}

bool PieceMover::IsCarrying(const Piece& piece) const {
    return std::any_of(carried_.begin(), carried_.end(),
                       [&piece](const Ref<Piece>& carried) { return carried.Get() == &piece; });
}

bool PieceMover::IsAlreadyOnSquare(const Piece& piece, const Square& to) const {
    return to.IsSameAs(&manager_.squareManager->GetSquare(piece.Object().Position()));
}

void PieceMover::EndGlide(Piece& piece) {
    const auto found = std::find_if(glides_.begin(), glides_.end(),
                                    [&piece](const Glide& glide) { return glide.piece.Get() == &piece; });
    if (found == glides_.end()) return;
    // Taken out before Land, whose completion may start a glide and so change the vector. A later
    // call for the same glide finds no entry and returns, so its completion runs once.
    Glide glide = std::move(*found);
    glides_.erase(found);
    GeneralMovementScript::Of(piece.Object()).Cancel();
    Land(piece, *glide.to, std::move(glide.completion));
}

void PieceMover::Land(Piece& piece, Square& to, Action completion) {
    PlayRegularMoveSound();
    manager_.placer.PlacePieceInSquareCenter(piece, to);
    ClearSquare(to, true, [this, &piece, &to, completion = std::move(completion)] {
        // Off the list before the completion runs, which may ask IsCarrying. PlacePiece then also
        // undoes the order and depth that Lift set.
        std::erase_if(carried_, [&piece](const Ref<Piece>& carried) { return carried.Get() == &piece; });
        manager_.placer.PlacePiece(piece, to, PiecePlacer::DONT_SWAP, PiecePlacer::CENTER_PIECE);
        if (completion) completion();
    });
}

void PieceMover::PlayRegularMoveSound() {
    constexpr std::array REGULAR_MOVE_SOUNDS{Sound::PieceMove1, Sound::PieceMove2, Sound::PieceMove3, Sound::PieceMove4,
                                             Sound::PieceMove5, Sound::PieceMove6, Sound::PieceMove7};
    SoundManager::Play(Random::Pick(REGULAR_MOVE_SOUNDS));
}

}  // namespace quillaby
