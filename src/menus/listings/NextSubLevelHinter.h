#pragma once

#include "runtime/scene/Component.h"

namespace quillaby {

/// Blinks the listing of the first lesson that still has an unsolved puzzle, with the `Blinker` beside it.
class NextSubLevelHinter : public Component {
public:
    void ShowSublevel();

    void OnStart() override { ShowSublevel(); }
};

}  // namespace quillaby
