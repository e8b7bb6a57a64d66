#pragma once

namespace quillaby {

class Resources;

/// The scene "Main": the city, from which every other place is reached.
void DescribeCity(Resources& resources);

}  // namespace quillaby
