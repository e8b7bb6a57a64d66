#pragma once

#include "ui/sound/SoundManager.h"

namespace quillaby {

/// Greets with a sound, and starts the background loop of its scene.
class SoundLoader : public Component {
public:
    SoundLoader(Sound sound, BackgroundSound backgroundSound) : sound_(sound), backgroundSound_(backgroundSound) {}

    void OnStart() override {
        SoundManager::Play(sound_);
        SoundManager::Play(backgroundSound_, true);
    }

private:
    Sound sound_;
    BackgroundSound backgroundSound_;
};

/// Makes its object click when it is pressed and released.
class ButtonSounds : public Component {
public:
    bool playOnMouseDown = true;
    bool playOnMouseUp = true;

    void OnPress() override {
        if (playOnMouseDown) SoundManager::PlayOnMouseDown();
    }
    void OnRelease() override {
        if (playOnMouseUp) SoundManager::PlayOnMouseUp();
    }
};

}  // namespace quillaby
