#pragma once

namespace quillaby {

class GameAssets;

/// Fills in the twelve templates of each of the three sets. At scale 1 a piece fits a square around its pivot.
void AddPieceSets(GameAssets& assets);

}  // namespace quillaby
