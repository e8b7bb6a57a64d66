#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/animation/AnimationClip.h"

namespace quillaby {

/// A small state machine in which each state plays a clip, and named switches choose the next state:
///
///     animator.State("Shut", shut).State("Opening", opening).When("Shut", "Open", true, "Opening");
///
/// It begins in its first state, and begins again there, with every switch off, after being deactivated.
class Animator : public Component {
public:
    /// As the state that a transition leaves: every state but the one that it leads to.
    static constexpr const char* ANY_STATE = "";

    Animator() = default;

    /// An animator that only ever plays one clip.
    explicit Animator(AnimationClip clip) { State("Playing", std::move(clip)); }

    Animator& State(std::string name, AnimationClip clip = AnimationClip());

    /// Leaves `from` as soon as the switch has this value. The first transition that applies is taken.
    Animator& When(std::string from, std::string parameter, bool value, std::string to);

    /// The same, but only once the clip has played to its end.
    Animator& ThenWhen(std::string from, std::string parameter, bool value, std::string to);

    /// Leaves `from` when its clip has played to its end.
    Animator& Then(std::string from, std::string to) { return ThenWhen(std::move(from), "", false, std::move(to)); }

    void SetBool(std::string_view parameter, bool value);
    bool GetBool(std::string_view parameter) const { return switchedOn_.contains(parameter); }
    const std::string& CurrentState() const { return current_; }

    void OnStart() override { OnUpdate(); }
    void OnUpdate() override;
    void OnDisable() override;

private:
    struct Transition {
        std::string from;
        std::string parameter;
        bool value = false;
        bool afterClip = false;
        std::string to;
    };

    void FollowTransition();

    std::map<std::string, AnimationClip> states_;
    std::vector<Transition> transitions_;
    std::set<std::string, std::less<>> switchedOn_;
    std::string first_;
    std::string current_;
    std::int64_t frame_ = 0;  ///< The one that is played next.
    bool ended_ = false;      ///< The last update played the clip's final frame.
};

}  // namespace quillaby
