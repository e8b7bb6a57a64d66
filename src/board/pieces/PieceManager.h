#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "board/pieces/Piece.h"
#include "board/pieces/PieceSelection.h"
#include "chess/Color.h"
#include "runtime/base/Event.h"
#include "runtime/scene/SceneObject.h"
#include "ui/themes/AbstractThemeManager.h"

namespace quillaby {

/// A layer of pieces. It pools their objects by tag: an inactive one is free, and an active one is on the board.
class PieceManager : public Component, public ClearableLayer {
public:
    using ObjectFilter = std::function<bool(const SceneObject&)>;
    using PieceFilter = std::function<bool(const Piece&)>;
    using ChoiceHandler = std::function<void(const PieceChosenEvent&)>;

    static constexpr const char* PALETTE_TEMPLATE = "Prefab/Board/Pieces/Promotion/PromotionPalette";

    /// How far a piece stands above the foot of its square.
    float PieceOffsetInSquare = 0.02F;
    Vec2 scale{1, 1};
    CustomScale PieceInCaseScale;
    /// The pieces are about to go, and are still all there.
    Event<> Clearing;

    /// A free object, made when there is none. These four give null for a tag that is no piece's.
    SceneObject* getPiece(std::string_view tag);
    SceneObject* getActivePiece(std::string_view tag);
    SceneObject* getPiece(std::string_view tag, const ObjectFilter& predicate, bool createIfNotExists);
    SceneObject* InitAndAddPiece(std::string_view tag);

    /// Tag by tag, in the order in which the tags were first used.
    std::vector<SceneObject*> getActivePieces(const PieceFilter& filter) const;
    static const Template* GetTemplate(std::string_view tag);

    /// Destroys every piece, and the palette.
    void Clear() override;

    /// Offers the four pieces that a pawn can become. `handler` hears the choice before the palette goes.
    void ShowPromotionPalette(ChessEngine::Color color, const ChoiceHandler& handler);

private:
    struct Pool {
        std::string tag;
        std::vector<Ref<Piece>> pieces;
    };

    Pool& PoolOf(std::string_view tag);
    Vec2 ScaleOf(const SceneObject& piece) const;
    void DressChoice(SceneObject& choice, const std::string& tag);
    void OnPromotionPieceChosen();

    std::vector<Pool> piecesMap_;
    Ref<SceneObject> palette_;
};

}  // namespace quillaby
