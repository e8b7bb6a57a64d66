/*
 * Dresses a new object with the look of its tag and the parts that weighing needs, then keeps a
 * reference to it; clearing goes through these references, not through the scene.
 */
#include "scales/box/ScalePieceManager.h"

#include <stdexcept>

#include "board/pieces/Animation.h"
#include "board/pieces/DragAndDrop.h"
#include "board/pieces/PieceTemplateFactory.h"
#include "runtime/input/Collider.h"
#include "runtime/physics/Body.h"
#include "runtime/scene/World.h"

namespace quillaby {

SceneObject& ScalePieceManager::CreateObject(const std::string& tag, SceneObject* parent, Vec2 offset) {
    const Template* look = PieceTemplateFactory::Instance().GetTemplate(tag);
    if (!look) throw std::invalid_argument(fmt::format("\"{}\" cannot be weighed", tag));

    return Add((parent ? *parent : World::Instance().Scene()).Child(tag, [&](SceneObject& piece) {
        (*look)(piece);
        piece.At(offset).Scaled(SIZE).InLayer(Layer::Default, ORDER);
        piece.Add<Body>().gravityScale = 0;
        piece.Tappable(OUTLINE).Get<Collider>().contact = Contact::Trigger;
        piece.Add<DragAndDrop>();
        piece.Add<Piece>();
        // Added after the place, the layer and DragAndDrop, which its OnCreate reads.
        piece.Add<ScalePiece>();
        if (auto* facing = piece.Find<Animation>()) facing->turnS();
    }));
}

void ScalePieceManager::ClearPieces() {
    // The list is emptied before the first Destroy, and references that are empty by then are
    // skipped.
    for (const Ref<SceneObject>& piece : std::exchange(pieces_, {})) {
        if (piece) piece->Destroy();
    }
}

}  // namespace quillaby
