#pragma once

#include <optional>

#include "board/pieces/Piece.h"
#include "runtime/base/Event.h"
#include "runtime/render/Sprite.h"
#include "runtime/scene/SceneObject.h"
#include "ui/CursorManager.h"

namespace quillaby {

class SquareMouseListener;

/// `Position` is the pointer's, in the world.
struct PieceSelectedEvent {
    Ref<quillaby::Piece> Piece;
    Vec2 Position;
};

struct PieceDroppedEvent {
    Ref<quillaby::Piece> Piece;
    Vec2 Position;
};

/// Lets a piece be tapped and dragged. Whoever listens decides where it ends up, and lowers it again.
///
/// While a modifier key is held, the gesture draws an arrow from the piece's square instead.
class DragAndDrop : public Pointable {
public:
    /// A drag has begun, or the piece has been tapped.
    Event<PieceSelectedEvent> PieceSelected;
    Event<PieceDroppedEvent> PieceDropped;
    Event<> BeginDragging;
    Event<> EndDragging;
    /// Allows dragging; taps are reported either way. Switching it off freezes a drag where it is.
    bool Enabled = true;

    bool IsDragging() const { return isDragging_; }

    /// Brings an object in front of every piece on the board.
    static void Lift(SceneObject& piece);

    void OnPress() override;
    void OnRelease() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    static constexpr int LIFTED_ORDER = 11;
    static constexpr float LIFTED_DEPTH = -1.2F;

    void StartDrag();
    void Drop();
    void Select();
    void ShowDragging(bool dragging);
    SquareMouseListener* SquareBelow() const;

    /// The pixel at which the press that is being held began.
    std::optional<Vec2> mouseEnterPosition_;
    bool isDragging_ = false;
    Sprite origSprite_;
};

}  // namespace quillaby
