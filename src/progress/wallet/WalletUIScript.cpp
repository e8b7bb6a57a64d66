/*
 * Shows the coin counts and flies a reward badge into the wallet. UpdateValue writes one counter
 * and, when its text has changed and the amount is above zero, starts the flight through
 * CoinMagnet. Flash uses the same flight but hands it a callback that starts FlashText, which
 * makes the counter stand out and ends in OnFlashEnded. Toggle, Flash and the scene-unload handler
 * all work on the active state of `expanded`.
 */
#include "progress/wallet/WalletUIScript.h"

#include "progress/coins/CoinDispencerManager.h"
#include "progress/coins/CoinScript.h"
#include "progress/coins/PuzzleWorthIndicator.h"
#include "progress/wallet/WalletManager.h"
#include "runtime/base/Random.h"
#include "runtime/render/Label.h"
#include "runtime/render/SpriteRenderer.h"
#include "runtime/scene/World.h"
#include "ui/sound/SoundManager.h"
#include "ui/tween/GeneralMovementScript.h"

namespace quillaby {

void WalletUIScript::OnCreate() {
    // Left open, the panel would lie over the next scene's title or the board's far rank.
    World::Instance().SceneUnloaded.Subscribe(*this, [this] { expanded->SetActive(false); });
}

void WalletUIScript::UpdateValue(CoinType coinType, double Amount) {
    SceneObject* counter = CounterOf(coinType);
    if (!counter) return;
    const std::string text = fmt::format("{:.0f}", WholeCoins(Amount));
    auto& label = counter->Get<Label>();
    // Only a changed text counts as news, so repeated updates with the same total start no second
    // flight.
    if (label.text == text) return;
    label.text = text;
    if (Amount > 0) CoinMagnet();
}

SceneObject* WalletUIScript::CounterOf(CoinType coinType) const {
    switch (coinType) {
        case CoinType::Bronze: return bronze.Get();
        case CoinType::Silver: return silver.Get();
        case CoinType::Gold: return gold.Get();
    }
    return nullptr;
}

void WalletUIScript::Toggle(Vec2 buttonLeft) const {
    // The position is the panel's centre, so half its width is taken off too. With buttonLeft.x at
    // 2 and a panel 1 wide, x becomes 2 - 0.03 - 0.5 = 1.47, and the right edge stops 0.03 short
    // of the button.
    const float halfWidth = expanded->Get<SpriteRenderer>().Bounds().Width() / 2;
    expanded->SetPosition({buttonLeft.x - PANEL_GAP - halfWidth, buttonLeft.y});
    expanded->SetActive(!expanded->IsActive());
}

void WalletUIScript::CoinMagnet(Action callback) {
    const Ref<PuzzleWorthIndicator> badge = World::Instance().Find<PuzzleWorthIndicator>();
    // Without a badge the callback still runs, at once, so that Flash goes on to the highlight and
    // the closing of the panel.
    if (!badge) {
        if (callback) callback();
        return;
    }
    const auto land = [badge, callback = std::move(callback)] {
        SoundManager::Play(Sound::WalletFlyIn);
        badge->Object().Destroy();
        if (callback) callback();
    };
    badge->FrequentFlyer->OnStartFlying();
    GeneralMovementScript::Of(badge->FrequentFlyer->Object())
        .MoveTo(button->Object().Position(), FLIGHT_SECONDS, LANDING_SCALE, land);
}

void WalletUIScript::CoinMagnetOld(CoinType coinType, double amount, const SceneObject& go) {
    for (int made = 0; made < WholeCoins(amount); ++made) {
        SceneObject& coin = CoinDispencerManager::Instance().CreateCoin(coinType);
        coin.At({Random::Between(-1, 1), Random::Between(-1, 1)}).localDepth = -1;
        coin.Get<CoinScript>().CollapseInto(go.Position());
    }
}

// The whole show takes about 3.5 seconds: 1 of waiting, 0.5 of flight, 1 highlighted and 1 back to
// normal before the panel closes.
Routine WalletUIScript::Flash(Ref<SceneObject> go) {
    if (!expanded->IsActive()) button->Toggle();
    co_await Seconds{FLASH_SECONDS};
    CoinMagnet(WhileAlive(*this, [this, go] { Start(FlashText(go)); }));
}

Routine WalletUIScript::FlashText(Ref<SceneObject> go) {
    const Vec2 scale = go->localScale;
    const Color color = go->Get<Label>().color;
    go->localScale = scale * 2;
    go->Get<Label>().color = {0, 1, 0, 1};
    co_await Seconds{FLASH_SECONDS};
    go->localScale = scale;
    go->Get<Label>().color = color;
    co_await Seconds{FLASH_SECONDS};
    OnFlashEnded();
}

}  // namespace quillaby
