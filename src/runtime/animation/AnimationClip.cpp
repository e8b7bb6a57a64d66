/*
 * Builds clips out of tracks, which are functions of an object and a time, and cues. Keyframed
 * tracks share one path: `Sample` finds the value for the time and `Keyed` writes it to the
 * object. `Pose` applies the tracks in the order they were added, so the later of two on the same
 * value wins. Cues are only stored here; `Animator` fires them.
 */
#include "runtime/animation/AnimationClip.h"

#include <algorithm>

namespace quillaby {
namespace {

// Holds the first value before the first key and the last value after the last. From 0 at time 0
// to 1.05 at 0.3, time 0.15 is half way, which Smooth leaves at 0.5, giving 0.525.
template <class T>
T Sample(const std::vector<Keyframe<T>>& keys, float time) {
    // Strictly later, so a key counts from its own time on, and the division below never has a
    // zero divisor, even when two keys share a time.
    const auto next = std::find_if(keys.begin(), keys.end(), [time](const auto& key) { return key.time > time; });
    // An empty list also ends up here, and `at` throws `std::out_of_range`.
    if (next == keys.begin()) return keys.at(0).value;
    const Keyframe<T>& last = *std::prev(next);
    // A bool has nothing in between: it keeps the last key's value until the next key, whatever
    // the ease.
    if constexpr (!std::is_same_v<T, bool>) {
        if (next != keys.end()) {
            return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
        }
    }
    return last.value;
}

/// A track that puts the keyframes' values through a field or a setter.
template <class T, class Member>
auto Keyed(Member member, std::vector<Keyframe<T>> keys) {
    return [member, keys = std::move(keys)](SceneObject& object, float time) {
        if constexpr (std::is_member_object_pointer_v<Member>) {
            object.*member = Sample(keys, time);
        } else {
            std::invoke(member, object, Sample(keys, time));
        }
    };
}

}  // namespace

// Each curve runs from 0 to 1. At t = 0.25, Smooth gives about 0.16, In about 0.06 and Out about
// 0.44.
float Eased(Ease ease, float t) {
    switch (ease) {
        case Ease::Smooth: return t * t * (3 - 2 * t);
        case Ease::In: return t * t;
        case Ease::Out: return t * (2 - t);
        case Ease::Jump: return t < 1 ? 0 : 1;
        case Ease::Linear: break;
    }
    return t;
}

AnimationClip& AnimationClip::Looping() {
    looping_ = true;
    return *this;
}

AnimationClip& AnimationClip::Move(SceneObject& object, std::vector<Keyframe<Vec2>> keys) {
    return Drive(object, Keyed(&SceneObject::localPosition, std::move(keys)));
}

AnimationClip& AnimationClip::Stretch(SceneObject& object, std::vector<Keyframe<Vec2>> keys) {
    return Drive(object, Keyed(&SceneObject::localScale, std::move(keys)));
}

AnimationClip& AnimationClip::Scale(SceneObject& object, std::vector<Keyframe<float>> keys) {
    return Drive(object, Keyed([](SceneObject& target, float scale) { target.Scaled(scale); }, std::move(keys)));
}

AnimationClip& AnimationClip::Rotate(SceneObject& object, std::vector<Keyframe<float>> keys) {
    return Drive(object, Keyed(&SceneObject::localRotation, std::move(keys)));
}

AnimationClip& AnimationClip::Fade(SceneObject& object, std::vector<Keyframe<float>> keys) {
    return Drive(object, Keyed(&SceneObject::opacity, std::move(keys)));
}

AnimationClip& AnimationClip::Show(SceneObject& object, std::vector<Keyframe<bool>> keys) {
    return Drive(object, Keyed(&SceneObject::SetActive, std::move(keys)));
}

AnimationClip& AnimationClip::Flip(SceneObject& object, std::vector<Sprite> pictures) {
    return Drive(object, [pictures = std::move(pictures), length = length_](SceneObject& target, float time) {
        const float share = length > 0 ? time / length : 0;
        const auto index = static_cast<std::size_t>(share * static_cast<float>(pictures.size()));
        // At the clip's end the share is 1 and the index equals the number of pictures, so it is
        // cut to the last one.
        target.Picture(pictures.at(std::min(index, pictures.size() - 1)));
    });
}

AnimationClip& AnimationClip::Drive(SceneObject& object, std::function<void(SceneObject&, float)> track) {
    tracks_.push_back({object, std::move(track)});
    return *this;
}

AnimationClip& AnimationClip::At(float time, Action event) {
    cues_.push_back({time, std::move(event)});
    return *this;
}

void AnimationClip::Pose(float time) const {
    for (const Track& track : tracks_) {
        if (track.object) track.apply(*track.object, time);
    }
}

}  // namespace quillaby
