#pragma once

#include "runtime/scene/Component.h"

namespace quillaby {

/// Made in a level's scene when the child comes back from the board, to reopen the grid of the lesson under way.
class PuzzleMenuLoaderScript : public Component {
public:
    static constexpr const char* TEMPLATE = "Prefab/SubScene/PuzzleMenuLoader/PuzzleMenuLoader";

    /// Opens nothing after a lesson's last puzzle.
    static void LoadMenu();

    void OnStart() override { LoadMenu(); }
};

}  // namespace quillaby
