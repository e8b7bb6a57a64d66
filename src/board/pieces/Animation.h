#pragma once

#include <string_view>

#include "chess/Color.h"
#include "runtime/base/Geometry.h"
#include "runtime/render/Sprite.h"
#include "runtime/scene/Component.h"

namespace quillaby {

class Square;

/// The eight ways in which a character piece can face. While it is dragged, it looks where it is going.
class Animation : public Component {
public:
    /// By the points of the compass on the screen: `s` looks at the player.
    Sprite n, ne, e, se, s, sw, w, nw;
    /// The frames between two turns.
    int smoothness = 5;
    bool isMoving = false;

    /// Takes a point of the compass by its name. Any other text changes nothing.
    void SetMainSprite(std::string_view direction);
    void turnN() { SetMainSprite("n"); }
    void turnNE() { SetMainSprite("ne"); }
    void turnE() { SetMainSprite("e"); }
    void turnSE() { SetMainSprite("se"); }
    void turnS() { SetMainSprite("s"); }
    void turnSW() { SetMainSprite("sw"); }
    void turnW() { SetMainSprite("w"); }
    void turnNW() { SetMainSprite("nw"); }

    /// On a board that is seen from Black's side, the armies turn to face each other.
    void AdjustForFlip(ChessEngine::Color color, bool flipped);
    void LookAtEnimyKing(const Square& own, const Square* enemyKing);

    void OnStart() override;
    void OnUpdate() override;

private:
    /// The pixels along one axis that count as a movement.
    static constexpr float STEP = 5;

    /// Faces along `way`, whose y points up, leaving out an axis on which it is shorter than `least`.
    void Face(Vec2 way, float least);

    int counter_ = 0;
    Vec2 previousPosition_;
};

}  // namespace quillaby
