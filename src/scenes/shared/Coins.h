#pragma once

#include "progress/coins/WalletCoinScript.h"
#include "runtime/scene/SceneObject.h"

namespace quillaby {

class Resources;

/// A coin 0.7 across, bronze until it is told otherwise.
WalletCoinScript& AddCoinIcon(SceneObject& parent, Vec2 position);

/// The template of the badge that tells a puzzle's worth.
void BuildRewardBadge(SceneObject& root);

/// The coin shower.
void DescribeCoins(Resources& resources);

}  // namespace quillaby
