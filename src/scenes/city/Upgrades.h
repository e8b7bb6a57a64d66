#pragma once

namespace quillaby {

class Resources;

/// The upgrade button, with the menu that it opens.
void DescribeUpgrades(Resources& resources);

}  // namespace quillaby
