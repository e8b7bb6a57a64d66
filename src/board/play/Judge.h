#pragma once

#include <string>

#include "board/feedback/FeedbackSettings.h"
#include "runtime/base/Event.h"
#include "runtime/scene/SceneObject.h"

namespace quillaby {

class BoardManager;

/// Answers the child's move in a puzzle: with the opponent's reply, with praise, or with another try.
class Judge {
public:
    explicit Judge(BoardManager& manager) : manager_(manager) {}

    /// The empty move has the pieces judged as they stand.
    void CheckMove(const std::string& move);

    /// From a final verdict until the position that follows it.
    bool HasDecided() const { return hasDecided_; }
    void Reset() { hasDecided_ = false; }

    Routine ShowResult(FeedbackSettings feedbackSettings);
    static Routine ShowResult(Ref<SceneObject> dialog, FeedbackSettings::Tweak dialogTweak, Action completion,
                              float timeOut = FeedbackSettings::DEFAULT_TIME_OUT);

private:
    static constexpr float RESULT_TIME = 3;

    void Refute();
    void ShowSuccess();
    void ShowFailure(Action completion);

    BoardManager& manager_;
    bool hasDecided_ = false;
};

}  // namespace quillaby
