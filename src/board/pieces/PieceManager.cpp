/*
 * Hands out piece objects from one pool per tag and makes a new one only when no pooled object
 * fits. Whether an object is free is not recorded anywhere: it follows from its being active in
 * the scene, so hiding a piece gives it back and activating it takes it. The promotion palette
 * borrows its looks and scale from the same pools.
 */
#include "board/pieces/PieceManager.h"

#include <utility>

#include "board/pieces/Animation.h"
#include "board/pieces/DragAndDrop.h"
#include "board/pieces/PieceTemplateFactory.h"
#include "runtime/base/Text.h"
#include "runtime/render/SpriteRenderer.h"
#include "runtime/scene/World.h"

namespace quillaby {

SceneObject* PieceManager::getPiece(std::string_view tag) {
    return getPiece(
        tag, [](const SceneObject& piece) { return !piece.IsActiveInScene(); }, true);
}

SceneObject* PieceManager::getActivePiece(std::string_view tag) {
    return getPiece(tag, &SceneObject::IsActiveInScene, false);
}

SceneObject* PieceManager::getPiece(std::string_view tag, const ObjectFilter& predicate, bool createIfNotExists) {
    // Even a search that finds nothing leaves an empty pool for the tag, which fixes its place in
    // the order of getActivePieces.
    for (const Ref<Piece>& piece : PoolOf(tag).pieces) {
        if (predicate(piece->Object())) return &piece->Object();
    }
    return createIfNotExists ? InitAndAddPiece(tag) : nullptr;
}

SceneObject* PieceManager::InitAndAddPiece(std::string_view tag) {
    const Template* build = GetTemplate(tag);
    if (!build) return nullptr;
    return &Object().Child(std::string(tag), [&](SceneObject& object) {
        (*build)(object);
        // The template runs first, because ScaleOf reads the PieceTweak that it may have added.
        // The object starts hidden, which makes it free until a caller activates it.
        object.Scaled(ScaleOf(object)).InLayer(Layer::Pieces).Tappable().Hidden().Add<DragAndDrop>();
        auto& piece = object.Add<Piece>();
        piece.pieceCaseScale = PieceInCaseScale;
        PoolOf(tag).pieces.emplace_back(piece);
    });
}

std::vector<SceneObject*> PieceManager::getActivePieces(const PieceFilter& filter) const {
    std::vector<SceneObject*> found;
    for (const Pool& pool : piecesMap_) {
        for (const Ref<Piece>& piece : pool.pieces) {
            if (piece->IsLive() && filter(*piece)) found.push_back(&piece->Object());
        }
    }
    return found;
}

const Template* PieceManager::GetTemplate(std::string_view tag) {
    return PieceTemplateFactory::Instance().GetTemplate(tag);
}

void PieceManager::Clear() {
    Clearing.Raise();
    // The map is emptied before the first object is destroyed, so a lookup made meanwhile cannot
    // return a piece that is going. Listeners to Clearing run earlier and still find them all.
    for (const Pool& pool : std::exchange(piecesMap_, {})) {
        for (const Ref<Piece>& piece : pool.pieces) piece->Object().Destroy();
    }
    if (palette_) palette_->Destroy();
}

void PieceManager::ShowPromotionPalette(ChessEngine::Color color, const ChoiceHandler& handler) {
    palette_ = World::Instance().Instantiate(PALETTE_TEMPLATE);
    for (const char* letter : {"Q", "R", "B", "N"}) {
        SceneObject& choice = palette_->GetChild(letter);
        // The palette's children have upper-case names for both sides; only the tag follows the
        // colour, so Black's "Q" child becomes "q".
        DressChoice(choice, color == ChessEngine::Color::White ? letter : Text::Lower(letter));
        auto& chosen = choice.Get<PieceSelection>().PieceChosenEvent;
        // Subscribed ahead of the manager's own method, which destroys the palette and with it the
        // object that raises the event.
        chosen.Subscribe(*this, handler);
        chosen.Subscribe(*this, &PieceManager::OnPromotionPieceChosen);
    }
}

PieceManager::Pool& PieceManager::PoolOf(std::string_view tag) {
    for (Pool& pool : piecesMap_) {
        if (pool.tag == tag) return pool;
    }
    // Adding a pool may move the others in memory, so a Pool& must not be kept across a call with
    // a new tag.
    return piecesMap_.emplace_back(Pool{std::string(tag)});
}

Vec2 PieceManager::ScaleOf(const SceneObject& piece) const {
    const auto* tweak = piece.Find<PieceTweak>();
    return tweak ? scale * tweak->relativeScale : scale;
}

void PieceManager::DressChoice(SceneObject& choice, const std::string& tag) {
    // Only a model to copy from: it is never activated, so it stays free in its pool, even if it
    // was made just for this.
    const SceneObject& model = *getPiece(tag);
    const auto* facing = model.Find<Animation>();
    choice.tag = tag;
    // Multiplies the scale that the palette gave, so a choice at 0.5 with a piece scale of 1.2
    // ends at 0.6. Dressing the same choice twice would scale it twice.
    choice.Scaled(choice.localScale * ScaleOf(model)).Tappable();
    choice.Picture(facing ? facing->se : model.Get<SpriteRenderer>().sprite);
}

void PieceManager::OnPromotionPieceChosen() {
    palette_->Destroy();
}

}  // namespace quillaby
