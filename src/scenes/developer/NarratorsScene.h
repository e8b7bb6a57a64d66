#pragma once

namespace quillaby {

class Resources;

/// The scene "Narrators", in which a developer tries the couple's gestures.
void DescribeNarratorsScene(Resources& resources);

}  // namespace quillaby
