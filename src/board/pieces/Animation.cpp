/*
 * Turns a direction into one of eight pictures. Face builds a compass name from a vector and
 * SetMainSprite looks it up, whether the vector comes from the pointer during a drag or from the
 * way to the enemy king.
 */
#include "board/pieces/Animation.h"

#include <cmath>
#include <string>
#include <utility>

#include "board/squares/Square.h"
#include "runtime/input/Input.h"
#include "runtime/render/Camera.h"
#include "runtime/scene/SceneObject.h"

namespace quillaby {

void Animation::SetMainSprite(std::string_view direction) {
    const std::pair<std::string_view, Sprite> facings[]{{"n", n}, {"ne", ne}, {"e", e}, {"se", se},
                                                        {"s", s}, {"sw", sw}, {"w", w}, {"nw", nw}};
    for (const auto& [name, sprite] : facings) {
        if (name == direction && sprite) Object().Picture(sprite);
    }
}

void Animation::AdjustForFlip(ChessEngine::Color color, bool flipped) {
    if (flipped) color == ChessEngine::Color::White ? turnS() : turnN();
}

void Animation::LookAtEnimyKing(const Square& own, const Square* enemyKing) {
    // With a threshold of two squares, a king one file to the right and seven ranks up gives "n",
    // not "ne".
    if (enemyKing) Face({static_cast<float>(enemyKing->X - own.X), static_cast<float>(enemyKing->Y - own.Y)}, 2);
}

void Animation::OnStart() {
    counter_ = smoothness;
    previousPosition_ = Camera::Instance().WorldToPixels()(Object().Position());
}

void Animation::OnUpdate() {
    // With smoothness at 5, the pointer is sampled on every fifth frame of a drag, so small steps
    // add up before they are measured.
    if (!isMoving || --counter_ > 0) return;
    counter_ = smoothness;
    const Vec2 pointer = Input::Instance().PointerPixel();
    const Vec2 way = pointer - std::exchange(previousPosition_, pointer);
    // Pixel y grows downwards and Face wants it upwards. A pointer that went by (12, -8) gives
    // (12, 8), which is "ne".
    Face({way.x, -way.y}, STEP);
}

void Animation::Face(Vec2 way, float least) {
    std::string direction;
    // The vertical letter must come first to match the names. If both axes fall short, the text
    // stays empty and the piece keeps its facing.
    if (std::abs(way.y) >= least) direction += way.y > 0 ? 'n' : 's';
    if (std::abs(way.x) >= least) direction += way.x > 0 ? 'e' : 'w';
    SetMainSprite(direction);
}

}  // namespace quillaby
