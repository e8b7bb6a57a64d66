/*
 * Fills the badge with a coin and an amount, puts it at the wallet button and lets it grow while
 * it slides to its resting place. Placing must come before growing, since it sets the origin from
 * which the goal is computed.
 */
#include "progress/coins/PuzzleWorthIndicator.h"

#include <cmath>

#include <fmt/format.h>

#include "app/ScreenResolutionMonitor.h"
#include "core/EDebug.h"
#include "progress/wallet/WalletButtton.h"
#include "runtime/scene/World.h"
#include "ui/tween/GeneralMovementScript.h"

namespace quillaby {

void PuzzleWorthIndicator::Show(quillaby::CoinType coinType, double worth) {
    CoinType = coinType;
    Object().SetActive(true);
    coin->Set(coinType);
    amount->text = fmt::format("+{}", std::llrint(worth));
    SetPosition();
    Appear();
}

void PuzzleWorthIndicator::OnCreate() {
    // Stays the starting point as long as no wallet button is found.
    origin_ = Object().Position();
    ScreenResolutionMonitor::Instance().ResolutionChanged.Subscribe(*this, [this] {
        // By then the wallet button has found its new place, whichever of the two heard first.
        After(0, [this] {
            SetPosition();
            Appear();
        });
    });
}

void PuzzleWorthIndicator::SetPosition() {
    if (const auto* wallet = World::Instance().Find<WalletButtton>(Search::All)) {
        origin_ = wallet->Object().Position() + Vec2{X_OFFSET_FROM_WALLET_CENTER, 0};
    } else {
        EDebug::Log("WalletUI is null");
    }
    Object().SetPosition(origin_);
}

void PuzzleWorthIndicator::Appear() {
    // With the default offsets and a wallet at (3, 4), the badge starts at (3.07, 4) and ends at
    // (3.07, 3.3).
    GeneralMovementScript::Of(Object().Scaled(0)).MoveTo(origin_ + Vec2{0, Y_OFFSET}, ANIMATION_TIME, SHOWN_SCALE, {});
}

}  // namespace quillaby
