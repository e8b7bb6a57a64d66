/*
 * Each update takes at most one transition, then plays one frame of the current clip and fires
 * that frame's cues. Time is counted in whole frames, and cue times are converted the same way, so
 * a cue matches exactly one frame of a pass.
 */
#include "runtime/animation/Animator.h"

#include "runtime/scene/Clock.h"

namespace quillaby {

Animator& Animator::State(std::string name, AnimationClip clip) {
    // Copies the name before the next line moves it away.
    if (states_.empty()) first_ = current_ = name;
    states_.insert_or_assign(std::move(name), std::move(clip));
    return *this;
}

Animator& Animator::When(std::string from, std::string parameter, bool value, std::string to) {
    transitions_.push_back({std::move(from), std::move(parameter), value, false, std::move(to)});
    return *this;
}

Animator& Animator::ThenWhen(std::string from, std::string parameter, bool value, std::string to) {
    transitions_.push_back({std::move(from), std::move(parameter), value, true, std::move(to)});
    return *this;
}

void Animator::SetBool(std::string_view parameter, bool value) {
    if (value) {
        switchedOn_.emplace(parameter);
    } else {
        switchedOn_.erase(std::string(parameter));
    }
}

void Animator::OnUpdate() {
    if (states_.empty()) return;
    FollowTransition();

    const AnimationClip& clip = states_.at(current_);
    const std::int64_t lastFrame = Clock::FramesFor(clip.length_);
    // A finished clip keeps its last pose, and `ended_` stays true, so a `ThenWhen` can still fire
    // later.
    if (frame_ > lastFrame && !clip.looping_) return;
    const std::int64_t frame = frame_ > lastFrame ? 0 : frame_;
    // Stored before the cues run, so that a reset by `OnDisable` during a cue is not overwritten.
    frame_ = frame + 1;
    ended_ = frame == lastFrame;

    clip.Pose(ended_ ? clip.length_ : static_cast<float>(frame) * Clock::STEP);
    for (const auto& cue : clip.cues_) {
        // Asked again for each cue, since the one before may have ended this animator.
        if (IsLive() && Clock::FramesFor(cue.time) == frame) Guarded(cue.event);
    }
}

void Animator::OnDisable() {
    current_ = first_;
    frame_ = 0;
    ended_ = false;
    switchedOn_.clear();
}

void Animator::FollowTransition() {
    for (const Transition& transition : transitions_) {
        // Without the check on the target, a transition from any state would restart its own clip
        // at every update while the switch holds.
        const bool leaves = transition.from == ANY_STATE ? transition.to != current_ : transition.from == current_;
        if (!leaves || (transition.afterClip && !ended_) || GetBool(transition.parameter) != transition.value) continue;
        current_ = transition.to;
        frame_ = 0;
        return;
    }
}

}  // namespace quillaby
