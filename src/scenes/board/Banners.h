#pragma once

#include "board/feedback/PuzzleInstructionScript.h"
#include "board/feedback/SuccessFeedbackScript.h"
#include "runtime/scene/SceneObject.h"

namespace quillaby {

/// The scroll that hangs above y = 4 with the task, and the tab at the top of the screen that brings it back.
PuzzleInstructionScript& AddInstructionBanner(SceneObject& scene);

/// The ribbon of praise. It is gone three seconds after it was shown, when the next puzzle comes.
SuccessFeedbackScript& AddSuccessBanner(SceneObject& scene);

/// What a puzzle or a game in the arena came to.
enum class Outcome { Success, Failure, Draw };

/// A hidden dialog for the end of a game: a headline, and below it a word of praise, of comfort or about the draw.
SceneObject& AddResultDialog(SceneObject& scene, Outcome outcome);

}  // namespace quillaby
