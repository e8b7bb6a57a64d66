#pragma once

#include "runtime/scene/SceneObject.h"

namespace quillaby {

class PuzzleEntryScript;

/// The frame that blinks around the suggested tile. It has one shape for a tile with a badge, and one without.
class PuzzleEntrySelect : public Component {
public:
    Ref<SceneObject> withProgress;
    Ref<SceneObject> withoutProgress;

    /// Fits a tile, or the one that the frame is part of.
    void SetSprite(const PuzzleEntryScript* tile);
    void SetSprite();

    void ShowWithProgress() { Show(true); }
    void ShowNoProgress() { Show(false); }

private:
    void Show(bool hasProgress);
};

}  // namespace quillaby
