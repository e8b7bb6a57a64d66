#pragma once

#include <functional>
#include <vector>

#include "runtime/scene/SceneObject.h"

namespace quillaby {

/// How a value travels to a keyframe from the one before.
enum class Ease { Smooth, Linear, In, Out, Jump };

/// The share of the way that has been covered at a share `t` of the time.
float Eased(Ease ease, float t);

template <class T>
struct Keyframe {
    float time = 0;
    T value{};
    Ease ease = Ease::Smooth;
};

/// Keyframed changes to objects, and events at set times:
///
///     AnimationClip(0.4F).Scale(menu, {{0, 0}, {0.3F, 1.05F}, {0.4F, 1}}).AtEnd([&script] { script.OnOpened(); })
class AnimationClip {
public:
    /// A clip without length holds a pose.
    explicit AnimationClip(float seconds = 0) : length_(seconds) {}

    AnimationClip& Looping();

    // Keyframes are in order of time and hold local values. A track ends quietly with its object.
    AnimationClip& Move(SceneObject& object, std::vector<Keyframe<Vec2>> keys);
    AnimationClip& Stretch(SceneObject& object, std::vector<Keyframe<Vec2>> keys);
    AnimationClip& Scale(SceneObject& object, std::vector<Keyframe<float>> keys);
    AnimationClip& Rotate(SceneObject& object, std::vector<Keyframe<float>> keys);
    AnimationClip& Fade(SceneObject& object, std::vector<Keyframe<float>> keys);
    AnimationClip& Show(SceneObject& object, std::vector<Keyframe<bool>> keys);

    /// Shows the pictures one after the other, each for an equal share of the clip.
    AnimationClip& Flip(SceneObject& object, std::vector<Sprite> pictures);

    /// A track of one's own, given the clip's time in seconds.
    AnimationClip& Drive(SceneObject& object, std::function<void(SceneObject&, float)> track);

    AnimationClip& At(float time, Action event);
    AnimationClip& AtEnd(Action event) { return At(length_, std::move(event)); }

private:
    friend class Animator;

    struct Track {
        Ref<SceneObject> object;
        std::function<void(SceneObject&, float)> apply;
    };

    struct Cue {
        float time = 0;
        Action event;
    };

    void Pose(float time) const;

    float length_;
    bool looping_ = false;
    std::vector<Track> tracks_;
    std::vector<Cue> cues_;
};

}  // namespace quillaby
