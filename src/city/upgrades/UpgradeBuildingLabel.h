#pragma once

#include "progress/coins/WalletCoinScript.h"
#include "progress/stages/TempleUpgrade.h"
#include "runtime/render/Label.h"

namespace quillaby {

/// What the child has against what a stage asks.
class UpgradeBuildingLabel : public Component {
public:
    Ref<Label> amount;
    Ref<WalletCoinScript> coin;

    /// In the coin of the price. Platinum has none, and leaves the label as it is.
    void Set(const TempleUpgrade& upgrade);
    /// In buildings that have reached gold.
    void SetPlatinum(int done, int max);
};

}  // namespace quillaby
