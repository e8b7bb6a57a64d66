#pragma once

#include <string>
#include <vector>

namespace quillaby {

struct LevelSettings {
    /// The coins that a perfect first solution pays.
    float Multiplier = 0;
    /// The key under which the level's progress is stored and sent.
    std::string Name;
    /// Whether the city raises this level's building by itself, as the levels of `DependsOn` rise.
    bool AutomaticallyUpdated = false;
    /// Level names; empty for a level that stands alone.
    std::vector<std::string> DependsOn;
};

}  // namespace quillaby
