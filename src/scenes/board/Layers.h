#pragma once

namespace quillaby {

class Resources;

/// The halls, frames, squares and piece layers that the themes choose from.
void DescribeBoardLayers(Resources& resources);

}  // namespace quillaby
