#pragma once

#include "puzzles/catalogue/PuzzleFactoryUtils.h"

/// Level 9, "Bonus": the combinations of sixteen champions, for either side. Two of Tiverun's share an id, and stored
/// progress relies on that.
namespace quillaby {

namespace WorldChampionsPuzzleFactory {

PuzzleList GetFennimarPuzzles();
PuzzleList GetGundarelPuzzle();
PuzzleList GetOlsmere();
PuzzleList GetVarnoth();
PuzzleList GetImbry();
PuzzleList GetQuerrand();
PuzzleList GetMirthane();
PuzzleList GetOst();
PuzzleList GetSarvello();
PuzzleList GetYorvane();
PuzzleList GetHaldrow();
PuzzleList GetWestrin();
PuzzleList GetNellagar();
PuzzleList GetPollerit();
PuzzleList GetEbrill();
PuzzleList GetTiverun();

using PuzzleFactoryUtils::GetSubLevel;
SubLevelList GetSubLevels();

}  // namespace WorldChampionsPuzzleFactory

}  // namespace quillaby
