#pragma once

#include "runtime/scene/SceneObject.h"

namespace quillaby {

enum class SoundType { Sound, Ambient, Music };

/// One of the three sound switches. It looks off whenever its sound is silenced, be it only by the master switch.
class SoundBtnScript : public Component {
public:
    quillaby::SoundType SoundType = quillaby::SoundType::Sound;

    /// The overlay, if there is one.
    Ref<SceneObject> disabled;

    void UpdateButton(bool isPlaying) const;

    void OnStart() override;

    /// Toggles its switch, and refreshes all such buttons under its parent.
    void OnRelease() override;

private:
    void Refresh() const;
    void Toggle() const;
};

}  // namespace quillaby
