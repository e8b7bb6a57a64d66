#pragma once

namespace quillaby {

class Resources;

/// The scene "BoardScene" and all its templates.
void DescribeBoardScene(Resources& resources);

}  // namespace quillaby
