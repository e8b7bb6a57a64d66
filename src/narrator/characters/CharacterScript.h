#pragma once

#include <string_view>

#include "core/Subscriber.h"
#include "runtime/media/AudioSource.h"
#include "runtime/scene/SceneObject.h"

namespace quillaby {

/// The king or the queen, who speaks a recording with mouth and hand. Its object has an `AudioSource`.
class CharacterScript : public Component, public Subscriber {
public:
    // The switches of the object's animator.
    static constexpr const char* HEAD_COVER_MOVE = "HeadCoverMove";
    static constexpr const char* HAND_UP_MOVING = "HandUpMoving";
    static constexpr const char* HAND_MIDDLE_MOVING = "HandMiddleMoving";
    static constexpr const char* TORSO_MOVING = "TorsoMoving";
    static constexpr const char* HEAD_MOVING = "HeadMoving";

    Event<> StoppedTalking;

    /// Has a `Mouth` and `Eyes` below it.
    Ref<SceneObject> head;

    /// The poses of the hand, of which one shows at a time. Any may be missing.
    Ref<SceneObject> handUp;
    Ref<SceneObject> handMiddle;
    Ref<SceneObject> handDown;

    void Speak(AudioClip clip);

    /// Moves the mouth, until a recording has been heard to end or it is told to stop.
    void Talk();
    void StopTalking(bool emitEvent = true);

    /// Falls silent without raising `StoppedTalking`.
    void DontSpeak();

    bool IsTalking() const { return isTalking_; }

    void Smile();
    void Blink();
    void HandUp() { ShowHand(handUp); }
    void HandMiddle() { ShowHand(handMiddle); }

    /// These two are false for a character without that pose.
    bool HandDown() { return ShowHand(handDown); }
    bool SetHandDown(bool value);

    void ToggleTorso() { AnimatorToogleBool(TORSO_MOVING); }
    void ToggleHead() { AnimatorToogleBool(HEAD_MOVING); }

    void OnCreate() override;
    void OnStart() override { Start(TalkMonitor()); }
    void Accept(Sender, std::string_view, Arguments) override { changeVolume(); }

private:
    static constexpr float MONITOR_INTERVAL = 0.2F;

    Routine TalkMonitor();
    bool ShowHand(const Ref<SceneObject>& pose);
    void AnimatorSetBool(std::string_view name, bool value);
    void AnimatorToogleBool(std::string_view name);
    AudioSource& GetSource() const { return Object().Get<AudioSource>(); }
    void changeVolume();

    bool isTalking_ = false;
    bool isBeganActualTalking_ = false;
};

}  // namespace quillaby
