#pragma once

#include <array>

namespace quillaby {

/// Every scene that a child can reach, in about the order in which they first come to it.
inline constexpr std::array REACHABLE_SCENES{"StartupScreen",
                                             "Video",
                                             "Main",
                                             "Tent",
                                             "Workshop",
                                             "01.PieceMovesScene",
                                             "02.GameBasics",
                                             "03.BasicMatesScene",
                                             "04.SpecialMovesScene",
                                             "05.Tactics",
                                             "06.AdvancedMates",
                                             "07.Draws",
                                             "08.Strategy",
                                             "09.Champions",
                                             "SubLevelScene",
                                             "BoardScene",
                                             "Scales"};

}  // namespace quillaby
