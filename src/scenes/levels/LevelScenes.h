#pragma once

namespace quillaby {

class Resources;

/// The nine places in which a level's lessons are listed, and "SubLevelScene", which lists those of the current level.
void DescribeLevelScenes(Resources& resources);

}  // namespace quillaby
