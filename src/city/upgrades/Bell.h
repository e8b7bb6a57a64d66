#pragma once

#include "runtime/scene/SceneObject.h"
#include "ui/sound/SoundManager.h"

namespace quillaby {

/// Swings a bell every few seconds for as long as it is shown.
class BellScript : public Component {
public:
    static constexpr float SWING_TIME = 0.1F;
    static constexpr float REST_TIME = 3;

    /// What the cap and the tongue hang on.
    Ref<SceneObject> BellAnchor;

    Routine DoShake() {
        while (true) {
            BellAnchor->Rotated(SWING_DEGREES);
            co_await Seconds{SWING_TIME};
            BellAnchor->Rotated(-SWING_DEGREES);
            co_await Seconds{SWING_TIME};
            BellAnchor->Rotated(0);
            co_await Seconds{REST_TIME};
        }
    }

    void OnEnable() override { Start(DoShake()); }

private:
    static constexpr float SWING_DEGREES = 20;
};

/// Lets a bell be heard the first few times after it is shown, so that it never nags.
class BellSoundScript : public Component {
public:
    void BellRing() {
        if (++ringCounter_ <= MAX_RINGS) SoundManager::Play(Sound::UpgradeBell);
    }
    void Reset() { ringCounter_ = 0; }

    void OnDisable() override { Reset(); }

private:
    static constexpr int MAX_RINGS = 3;

    int ringCounter_ = 0;
};

}  // namespace quillaby
