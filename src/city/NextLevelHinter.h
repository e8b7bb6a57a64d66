#pragma once

#include "runtime/scene/Component.h"

namespace quillaby {

/// Blinks the building of the first level that has an unsolved puzzle, through the `Blinker` beside it.
///
/// It moves its object, with whatever pointers that holds, to the top of that building, and hides it when all is
/// solved.
class NextLevelHinter : public Component {
public:
    void OnStart() override;
};

}  // namespace quillaby
