#pragma once

#include <vector>

#include "runtime/scene/SceneObject.h"

namespace quillaby {

struct PieceChangedEvent {
    Ref<SceneObject> Piece;
};

/// A solid weight of the prototype. It is taken from a palette, its parent, and knows the pieces that rest on it.
class ScalePieceOld : public Component {
public:
    static constexpr const char* TAG = "Piece";

    using Pieces = std::vector<Ref<SceneObject>>;

    float Weight = 0;

    /// Makes the piece that stays in the palette when this one is taken.
    Template copy;

    /// Also raised for what happens higher up in its stack.
    Event<PieceChangedEvent> OnPieceAdded;
    Event<PieceChangedEvent> OnPieceRemoved;

    /// The pieces that rest directly on it.
    const Pieces& GetStackedUp() const { return upsteamPieces_; }
    bool IsInsideBox() const;

    void OnStart() override;
    void OnUpdate() override;
    void OnPress() override;
    void OnDrag() override;
    void OnRelease() override;
    void OnCollisionEnter(SceneObject& other) override;
    void OnCollisionExit(SceneObject& other) override;

private:
    bool Carries(SceneObject& other) const;
    void OnUpstreamPieceAdded(const PieceChangedEvent& event) const { OnPieceAdded.Raise(event); }
    void OnUpstreamPieceRemoved(const PieceChangedEvent& event) const { OnPieceRemoved.Raise(event); }

    Ref<SceneObject> palette_;
    Pieces upsteamPieces_;
};

}  // namespace quillaby
