#pragma once

#include <string>
#include <vector>

#include "narrator/Key.h"

namespace quillaby {

/// One script of the narrators.
struct HelperManagerItem {
    std::string Name;

    /// The folder of its recordings, which also labels their asset pack.
    std::string Folder;

    std::vector<Narration::Key> Keys;

    /// It plays whenever it is asked for, and not just once in each language.
    bool IsPlayMultipleTimes = false;
};

}  // namespace quillaby
