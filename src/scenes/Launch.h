#pragma once

#include <string_view>

namespace quillaby {

constexpr std::string_view FIRST_SCENE = "StartupScreen";

/// Tells the current run every scene and template of Quillaby Chess, and wires its folders together.
/// Throws, with a message for the user, for a bad deployment setting or missing assets.
void DescribeGame();

/// Runs the start-up loader, and has the next step open a scene. Throws for one that does not exist.
void StartGame(std::string_view firstScene);

inline void Launch(std::string_view firstScene = FIRST_SCENE) {
    DescribeGame();
    StartGame(firstScene);
}

}  // namespace quillaby
