#pragma once

namespace quillaby {

class Resources;

/// The message, the prompt and the loading spinner.
void DescribePopups(Resources& resources);

}  // namespace quillaby
