#pragma once

#include "runtime/scene/SceneObject.h"

namespace quillaby {

/// A star that fades in, stays a moment, fades out and is gone.
class StarEffect : public Component {
public:
    float peakAlpha = 1;
    float finalAlpha = 0;

    // In seconds.
    float fadeIn = 2;
    float hold = 1;
    float fadeOut = 2;

    /// Goes on to the stay and the fading out.
    void Disappear();

    void OnStart() override;
};

/// Scatters stars over its object's look, one after another.
class StarEmitter : public Component {
public:
    Template startTemplate;
    float interval = 1;
    bool emitOnStart = true;

    void Emit() { Start(EmitForEver()); }

    void OnStart() override {
        if (emitOnStart) Emit();
    }

private:
    Routine EmitForEver();
};

}  // namespace quillaby
