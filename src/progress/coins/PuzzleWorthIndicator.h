#pragma once

#include "progress/coins/FlyingObjectScript.h"
#include "progress/coins/WalletCoinScript.h"
#include "puzzles/status/CoinType.h"
#include "runtime/base/Geometry.h"
#include "runtime/render/Label.h"
#include "runtime/scene/Component.h"

namespace quillaby {

/// The badge below the wallet that tells what the puzzle on the board still pays.
class PuzzleWorthIndicator : public Component {
public:
    Ref<Label> amount;
    Ref<WalletCoinScript> coin;
    Ref<FlyingObjectScript> FrequentFlyer;
    float X_OFFSET_FROM_WALLET_CENTER = 0.07F;
    float Y_OFFSET = -0.7F;
    float ANIMATION_TIME = 0.5F;
    /// The one that was shown last.
    quillaby::CoinType CoinType{};

    /// Grows out of the wallet button, with the amount rounded half to even.
    void Show(quillaby::CoinType coinType, double worth);

    void OnCreate() override;

private:
    static constexpr Vec2 SHOWN_SCALE{0.5F, 0.5F};

    void SetPosition();
    void Appear();

    /// Where the badge grows from.
    Vec2 origin_;
};

}  // namespace quillaby
