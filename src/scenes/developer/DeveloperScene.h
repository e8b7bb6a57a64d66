#pragma once

namespace quillaby {

class Resources;

constexpr const char* DEVELOPER_SCENE = "Developer";

/// The city as a test bench: a tap on a building offers to solve its level, and buttons show all the stages, migrate
/// the backend's documents and lead to the other scenes that are not for children.
void DescribeDeveloperScene(Resources& resources);

}  // namespace quillaby
