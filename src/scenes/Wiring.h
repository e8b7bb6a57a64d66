#pragma once

namespace quillaby {

/// Connects the events of lower folders to the higher ones that act on them, for the whole run.
void WireFolders();

}  // namespace quillaby
