#pragma once

#include <string>
#include <vector>

#include "puzzles/solution/ArrowDef.h"
#include "runtime/base/Color.h"
#include "runtime/base/Ref.h"

namespace quillaby {

class Arrow;
class SceneObject;

/// The arrows of one squares layer, in the order in which they were drawn; at most one from any square to another.
class ArrowManager {
public:
    /// Between two square objects. The same arrow in the same colour is taken away instead, and the result is null.
    Arrow* ShowArrow(const SceneObject& from, const SceneObject& to, Color color);
    void ClearArrows();

    /// As `ArrowDef::Parse` reads them.
    std::vector<std::string> GetArrowStrings() const;
    /// What it takes to draw the lasting arrows again, on a board that has been rebuilt or turned.
    std::vector<ArrowDef> CloneArrows() const;

private:
    struct Entry {
        std::string from;
        std::string to;
        Ref<Arrow> arrow;
    };

    std::vector<Entry> arrowsMap_;
};

}  // namespace quillaby
