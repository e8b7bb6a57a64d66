#pragma once

namespace quillaby {

class Resources;

/// The purse in the top right corner of every scene, and the panel that it opens.
void DescribeWallet(Resources& resources);

}  // namespace quillaby
