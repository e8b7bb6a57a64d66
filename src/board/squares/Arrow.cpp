/*
 * Draws an arrow dot by dot in a routine, from the start towards the target, and adds the tip
 * last. Arrow works out the places and the angle; Tail and Head do the painting.
 */
#include "board/squares/Arrow.h"

#include <cmath>

namespace quillaby {

namespace {

void Tint(SceneObject& object, Color color) {
    // The sprite keeps its own transparency.
    Color& tint = object.Get<SpriteRenderer>().color;
    tint = color.WithAlpha(tint.a);
}

}  // namespace

void Tail::Draw(SceneObject& parent, Vec2 position, Color color) const {
    SceneObject& dot = parent.Child("Dot").Picture(body);
    dot.SetPosition(position);
    Tint(dot, color);
}

void Head::Draw(Vec2 position, float rotation, Color color) {
    shpitz->Rotated(rotation).SetPosition(position);
    Tint(*shpitz, color);
    shpitz->SetActive(true);
}

void Arrow::Draw(const SceneObject& from, const SceneObject& to, quillaby::Color color) {
    Color = color;
    Start(DoDrawArrow(from.Position(), to.Position()));
}

void Arrow::DestroyAfter(float seconds) {
    // Set at once, so CloneArrows leaves the arrow out while it can still be seen.
    isFleeting_ = true;
    After(seconds, [this] { Object().Destroy(); });
}

Routine Arrow::DoDrawArrow(Vec2 from, Vec2 to) {
    const Vec2 span = to - from;
    const float length = span.Length();
    // Two equal points would otherwise divide by zero.
    const Vec2 direction = length > 0 ? span / length : Vec2{};
    const Vec2 tip = to - direction * HEAD_STEP_SIZE;
    Object().SetPosition(from + span / 2);

    // A length of 3 gives 5 - 2 = 3 dots, at 1.8, 1.2 and 0.6 behind the tip; a length of 1 gives
    // 2 - 2 = 0, so just the tip.
    for (long dot = std::lrint(length / STEP_SIZE) - 2; dot > 0; --dot) {
        tail->Draw(Object(), tip - direction * (STEP_SIZE * static_cast<float>(dot)), Color);
        co_await Seconds{DOT_INTERVAL};
    }
    // The picture of the tip points up.
    head->Draw(tip, std::fmod(std::atan2(span.y, span.x) * 180 / PI + 270, 360.0F), Color);
}

}  // namespace quillaby
