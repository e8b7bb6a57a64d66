#pragma once

#include "runtime/scene/Component.h"

namespace quillaby {

/// Saves the progress and then the settings when the game ends.
class GameDataManager : public Component {
public:
    static GameDataManager& Instance();

    void OnQuit() override;
};

}  // namespace quillaby
