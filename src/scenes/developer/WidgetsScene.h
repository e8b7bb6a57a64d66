#pragma once

namespace quillaby {

class Resources;

/// The scene "Widgets", in which every widget of the kit can be tried in every language.
void DescribeWidgetsScene(Resources& resources);

}  // namespace quillaby
