#pragma once

namespace quillaby {

class Resources;

/// The overlay on which the king and the queen speak.
void DescribeNarrators(Resources& resources);

}  // namespace quillaby
