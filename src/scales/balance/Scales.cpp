/*
 * Turns weight changes into movement and a verdict. A change on either pan recomputes the
 * difference and moves both pans in opposite directions; when the left one reports the end of its
 * move, the numbers are shown and the result is judged. Even a difference of zero takes this path,
 * since a move without distance also ends in MoveEnded.
 */
#include "scales/balance/Scales.h"

#include <cmath>

#include "app/SceneChanger.h"
#include "scales/balance/ScaleMovement.h"
#include "ui/sound/SoundManager.h"

namespace quillaby {

// A null pan, or one without a surface, counts as empty.
float Scales::GetTotalFrom(const Ref<SceneObject>& pan) {
    const auto* surface = pan ? pan->Find<ScaleSurface>() : nullptr;
    return surface ? surface->GetTotalWeight() : 0;
}

bool Scales::Holds(const SceneObject& piece) const {
    return leftScale->Get<ScaleSurface>().Holds(piece) || rightScale->Get<ScaleSurface>().Holds(piece);
}

void Scales::Reset() {
    successIndicator->SetActive(false);
    leftScale->Get<ScaleMovement>().Reset();
    rightScale->Get<ScaleMovement>().Reset();
    numberLeft->ResetNumber();
    numberRight->ResetNumber();
}

void Scales::Back() {
    SceneChanger::GoBackOrMain();
}

void Scales::OnStart() {
    leftScale->Get<ScaleSurface>().WeightChanged.Subscribe(*this, &Scales::OnLeftScaleWeightChanged);
    rightScale->Get<ScaleSurface>().WeightChanged.Subscribe(*this, &Scales::OnRightScaleWeightChanged);
    leftScale->Get<ScaleMovement>().MoveEnded.Subscribe(*this, &Scales::OnMoveEnded);  // the right one ends with it
    // With both pans empty this lights the indicator but raises no success.
    SetResult();
}

void Scales::UpdateScale(SceneObject& sender) {
    totalLeft_ = GetTotalFrom(leftScale) - GetTotalFrom(rightScale);
    Move(sender, totalLeft_);
}

// Only the sender's total has changed, so only its number spins, while both pans move: with 5 on
// the left and 3 on the right, the left gets 2 and the right -2.
void Scales::Move(SceneObject& sender, float leftScaleMove) {
    SoundManager::Play(Sound::ScalesMove);
    (&sender == leftScale.Get() ? numberLeft : numberRight)->Spin(WholeTotal(sender));
    leftScale->Get<ScaleMovement>().MoveTo(leftScaleMove);
    rightScale->Get<ScaleMovement>().MoveTo(-leftScaleMove);
}

void Scales::OnMoveEnded() {
    SoundManager::Stop(Sound::ScalesMove);
    // Must come before the verdict, because showing a digit paints it white and would wipe out the
    // green of success.
    ShowNumbers();
    SetResult();
}

void Scales::ShowNumbers() {
    numberLeft->ShowNumber(WholeTotal(leftScale));
    numberRight->ShowNumber(WholeTotal(rightScale));
}

void Scales::SetResult() {
    // Judged by the exact difference, not by the rounded numbers: 2.6 and 3.4 both show as 3 but
    // are not level.
    successIndicator->SetActive(totalLeft_ == 0);
    if (totalLeft_ != 0 || IsBothEmpty()) return;

    SoundManager::Play(Sound::Success1);
    ScalesEqualized.Raise();
    ShowSuccess();
}

void Scales::ShowSuccess() {
    numberLeft->ShowSuccess();
    numberRight->ShowSuccess();
}

int Scales::WholeTotal(const Ref<SceneObject>& pan) {
    return static_cast<int>(std::lround(GetTotalFrom(pan)));
}

}  // namespace quillaby
