#pragma once

#include <string>
#include <vector>

#include "runtime/scene/Component.h"

namespace quillaby {

/// How far the child has come in one level.
struct StatItem {
    /// The key of the level's name.
    std::string Name;
    /// The puzzles that have been solved at least once.
    int Completed = 0;
    int Total = 0;
    /// Their mean best rate, from 0 to 100.
    double Success = 0;
};

/// The source of the statistics page.
class StatManager : public Component {
public:
    static StatManager& Instance();

    /// A row for each of the first eight levels.
    std::vector<StatItem> GetStatistics() const;
};

}  // namespace quillaby
