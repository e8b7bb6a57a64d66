#pragma once

#include <vector>

#include "board/pieces/DragAndDrop.h"
#include "scales/balance/ScaleChangeEvent.h"

namespace quillaby {

/// A place on a pan.
class ScalePosition : public Component {
public:
    /// Of the piece that stands here.
    int OrderInLayer = 0;
};

/// A pan. It takes the pieces that fall into its trigger, are let go there, or are sent for with a tap, and stands them
/// on its children "1" to "9".
class ScaleSurface : public Component {
public:
    static constexpr int SLOTS = 9;

    Event<ScaleChangeEvent> WeightChanged;

    float GetTotalWeight() const;
    bool Holds(const SceneObject& piece) const;

    /// The first free slot, or null.
    SceneObject* GetContainer() const;

    /// From a full pan the piece falls off, back to its box. Only for one of the puzzle's own is room made.
    void PlacePiece(SceneObject& piece);

    void OnPieceEnter(SceneObject& piece);
    void OnPieceExit(SceneObject& piece);

    void OnStart() override;
    void OnTriggerEnter(SceneObject& other) override { OnPieceEnter(other); }
    void OnTriggerExit(SceneObject& other) override { OnPieceExit(other); }
    void OnRelease() override { SendForSelected(); }

private:
    static constexpr float SETTLING_TIME = 0.1F;
    static constexpr float FLIGHT_TIME = 1;

    struct Slot {
        Ref<SceneObject> container;
        Ref<SceneObject> piece;

        bool IsTaken() const { return piece && !piece->IsDestroyed(); }
    };

    void OnPieceDropped(const PieceDroppedEvent& event);
    void OnPiecePickedUp(const PieceSelectedEvent& event);
    void SendForSelected();

    void MakeRoom();
    void Vacate(SceneObject& piece);
    static void Lower(SceneObject& piece);

    void AddWeight(const Piece& piece) { OnWeightChanged(piece.Weight()); }
    void RemoveWeight(const Piece& piece) { OnWeightChanged(-piece.Weight()); }
    void OnWeightChanged(float delta) const { WeightChanged.Raise({delta}); }

    std::vector<Slot> containersMap_;
};

}  // namespace quillaby
