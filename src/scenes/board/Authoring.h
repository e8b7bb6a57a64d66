#pragma once

#include "runtime/scene/SceneObject.h"

namespace quillaby {

class BoardManager;
class NavigationPanel;
class Resources;

/// For developers: the button that opens the builder's panel, and the controls that show while a puzzle is made.
void AddAuthoring(SceneObject& scene, BoardManager& board, NavigationPanel& navigation);

/// The builder's panel.
void DescribeAuthoring(Resources& resources);

}  // namespace quillaby
