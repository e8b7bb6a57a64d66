#pragma once

#include <array>

#include "puzzles/ScalePuzzle.h"
#include "scales/box/ScalePiece.h"

namespace quillaby {

/// A compartment of the box. One piece stands for all of its kind that are left.
struct ScaleBoxItem : ScalePieceItem {
    /// None once the last has been taken.
    Ref<quillaby::SceneObject> SceneObject;
    Vec2 offset;

    explicit ScaleBoxItem(std::string letter) : ScalePieceItem{0, std::move(letter)} {}

    void ResetFrom(const ScalePieceItem& item);
    int DecrementCountAndGet() { return --Count; }

    /// Shows the piece if there are any of its kind.
    void SetVisibility() const;
    void Hide() const;
};

/// The inside of the box, which hands out pieces and takes them back. Its parent is the `PieceBox`.
class ScalesBoxCase : public Component {
public:
    ScaleBoxItem queen{"q"};
    ScaleBoxItem rook{"r"};
    ScaleBoxItem bishop{"b"};
    ScaleBoxItem knight{"n"};
    ScaleBoxItem pawn{"p"};

    /// A child that marks the compartment of the selected piece.
    Ref<SceneObject> selectionMark;

    /// From the end of opening to the end of closing.
    bool IsBoxOpen = false;

    /// Fills the compartments afresh: by the counts that they have, or by a puzzle's.
    void Init();
    void Init(const ScalePuzzle::Box& counts);

    void ShowAvailable();

    /// An open box shows its pieces instead.
    void HideAll();

    /// Lets a piece go, and puts another in its place unless it was the last.
    void CopyPiece(ScalePiece& piece);
    void ReturnPiece(SceneObject& piece);

    void OnBoxOpen();
    void OnBoxClosed();

    void OnStart() override;
    void OnLateUpdate() override;

private:
    using Map = std::array<std::pair<std::string_view, ScaleBoxItem*>, 5>;

    static ScalePieceItem GetItem(std::string_view letter, const ScalePuzzle::Box& counts);

    void InitPieces();
    void Restock(ScaleBoxItem& item);
    ScaleBoxItem& ItemOf(const SceneObject& piece);

    Map map_{{{"q", &queen}, {"r", &rook}, {"b", &bishop}, {"n", &knight}, {"p", &pawn}}};
};

}  // namespace quillaby
