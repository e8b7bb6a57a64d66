/*
 * Bundles the answer to an attempt: a dialog or a bare verdict, the sounds, and a callback with
 * its delay. The `of` factories fill the fields by position, so reordering the fields means
 * changing the factories too.
 */
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "runtime/base/Event.h"
#include "runtime/base/Random.h"
#include "runtime/scene/SceneObject.h"
#include "ui/sound/Sound.h"

namespace quillaby {

/// How one judged attempt is answered.
struct FeedbackSettings {
    using Tweak = std::function<void(SceneObject& dialog)>;

    static constexpr float DEFAULT_TIME_OUT = 1.5F;

    // Empty when the settings were made from a verdict instead of a dialog.
    Ref<SceneObject> Dialog;
    /// Applied to the dialog when the answer is given.
    Tweak DialogTweak;
    /// Runs `TimeOut` seconds later.
    Action callback;
    float TimeOut = DEFAULT_TIME_OUT;
    // May be empty, in which case GetSound gives Sound::None.
    std::vector<Sound> sounds;
    // The two factories that take a dialog leave this false, so it says nothing about the attempt
    // there.
    bool IsSuccess = false;

    static FeedbackSettings of(SceneObject& dialog, Action callback, float timeOut = DEFAULT_TIME_OUT,
                               std::vector<Sound> sounds = {}) {
        return {dialog, {}, std::move(callback), timeOut, std::move(sounds)};
    }
    static FeedbackSettings of(SceneObject& dialog, Action callback, float timeOut, Tweak dialogTweak) {
        return {dialog, std::move(dialogTweak), std::move(callback), timeOut};
    }
    static FeedbackSettings of(bool isSuccess, Action callback, float timeOut, std::vector<Sound> sounds) {
        return {{}, {}, std::move(callback), timeOut, std::move(sounds), isSuccess};
    }

    void AddSound(Sound sound) { sounds.push_back(sound); }
    const std::vector<Sound>& GetSounds() const { return sounds; }
    /// One of them at random.
    Sound GetSound() const { return sounds.empty() ? Sound::None : Random::Pick(sounds); }
};

}  // namespace quillaby
