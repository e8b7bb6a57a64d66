#pragma once

namespace quillaby {

class Resources;

/// The pop-up with a lesson's puzzle grid: its frame, tiles, title and page buttons, and the loader that reopens it.
void DescribePuzzleMenu(Resources& resources);

}  // namespace quillaby
