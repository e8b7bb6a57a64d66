/*
 * Keeps the last weight reported by each pan and turns the beam by their difference: 3 on the left
 * and 1 on the right give 10 degrees.
 */
#include "scales/prototype/Scale.h"

#include "runtime/scene/World.h"

namespace quillaby {

void Scale::BackToMain() {
    World::Instance().LoadScene("Main");
}

void Scale::OnStart() {
    leftScale->OnWeightChanged.Subscribe(*this, &Scale::OnWeightChanged);
    rightScale->OnWeightChanged.Subscribe(*this, &Scale::OnWeightChanged);
}

void Scale::OnWeightChanged(const ScaleChangeEvent& event) {
    if (event.ScaleName == LEFT) leftWeight_ = event.Weight;
    if (event.ScaleName == RIGHT) rightWeight_ = event.Weight;
    tiltScale();
}

}  // namespace quillaby
