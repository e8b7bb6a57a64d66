#pragma once

namespace quillaby {

/// How far a level's building in the city has been rebuilt.
enum class Stage { Ruin = 0, Bronze = 1, Silver = 2, Gold = 3, Platinum = 4 };

}  // namespace quillaby
