#pragma once

namespace quillaby {

class Resources;

/// What comes and goes over the squares: arrows, the hint's hand, the ring of a check and the promotion palette.
void DescribeBoardMarks(Resources& resources);

}  // namespace quillaby
