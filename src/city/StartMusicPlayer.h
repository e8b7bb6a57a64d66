#pragma once

#include "ui/sound/BackGroundMusicPlayer.h"

namespace quillaby {

/// Starts the music, unless it is playing already.
class StartMusicPlayer : public Component {
public:
    void OnStart() override { BackGroundMusicPlayer::Instance().PlayRandom(); }
};

}  // namespace quillaby
