/*
 * Plays a recording while keeping mouth, hand and animator in step with it. `Speak` starts the
 * sound and the gestures, and a routine started with the component polls the source and calls
 * `StopTalking` once the sound has ended. Two flags carry the state between them: one for talking,
 * one for sound having been heard.
 */
#include "narrator/characters/CharacterScript.h"

#include "core/EventManager.h"
#include "narrator/characters/Eyes.h"
#include "narrator/characters/Mouth.h"
#include "runtime/animation/Animator.h"
#include "runtime/base/Random.h"
#include "ui/sound/VolumeManager.h"

namespace quillaby {

void CharacterScript::OnCreate() {
    EventManager::Instance().Register(EventManager::SOUND_ENABLED_CHANGED, *this);
}

void CharacterScript::Speak(AudioClip clip) {
    Random::Range(0, 2) == 1 ? HandMiddle() : HandUp();
    changeVolume();
    GetSource().clip = clip;
    // Playing comes before `Talk`, which checks the source to see whether sound has begun.
    GetSource().Play();
    Talk();
}

void CharacterScript::Talk() {
    isTalking_ = true;
    // Without sound this stays false, so the monitor lets the mouth move until it is told to stop.
    // With sound, even a clip shorter than 0.2 seconds is noticed as ended.
    isBeganActualTalking_ = GetSource().IsPlaying();
    head->FindInChildren<Mouth>()->Talk();
    AnimatorSetBool(HEAD_COVER_MOVE, true);
}

void CharacterScript::StopTalking(bool emitEvent) {
    isTalking_ = isBeganActualTalking_ = false;
    Smile();
    if (!HandDown()) HandMiddle();
    // The fallback to the middle hand has just switched its movement on, and a silent character
    // should hold it still.
    AnimatorSetBool(HAND_MIDDLE_MOVING, false);
    if (emitEvent) StoppedTalking.Raise();
}

void CharacterScript::DontSpeak() {
    GetSource().Stop();
    StopTalking(false);
}

void CharacterScript::Smile() {
    head->FindInChildren<Mouth>()->Smile();
    AnimatorSetBool(HEAD_COVER_MOVE, false);
}

void CharacterScript::Blink() {
    head->FindInChildren<Eyes>()->Blink();
}

bool CharacterScript::SetHandDown(bool value) {
    if (handDown) handDown->SetActive(value);
    return static_cast<bool>(handDown);
}

Routine CharacterScript::TalkMonitor() {
    while (true) {
        co_await Seconds{MONITOR_INTERVAL};
        if (!isTalking_) continue;
        if (GetSource().IsPlaying()) {
            isBeganActualTalking_ = true;
        } else if (isBeganActualTalking_) {
            StopTalking();
        }
    }
}

bool CharacterScript::ShowHand(const Ref<SceneObject>& pose) {
    // A missing pose leaves the present hand showing.
    if (!pose) return false;
    for (const Ref<SceneObject>& hand : {handUp, handMiddle, handDown}) {
        if (hand) hand->SetActive(hand == pose);
    }
    AnimatorSetBool(HAND_UP_MOVING, pose == handUp);
    AnimatorSetBool(HAND_MIDDLE_MOVING, pose == handMiddle);
    return true;
}

void CharacterScript::AnimatorSetBool(std::string_view name, bool value) {
    if (auto* animator = Object().Find<Animator>()) animator->SetBool(name, value);
}

void CharacterScript::AnimatorToogleBool(std::string_view name) {
    if (auto* animator = Object().Find<Animator>()) animator->SetBool(name, !animator->GetBool(name));
}

void CharacterScript::changeVolume() {
    GetSource().SetVolume(VolumeManager::Instace().GetCalculatedVolumeVoice());
}

}  // namespace quillaby
