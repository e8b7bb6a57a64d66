#pragma once

namespace quillaby {

class Resources;

/// "StartupScreen", with which the game opens, and "Video", which has only its film.
void DescribeStartup(Resources& resources);

}  // namespace quillaby
