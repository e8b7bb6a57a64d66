#pragma once

#include "progress/wallet/WalletButtton.h"
#include "puzzles/status/CoinType.h"
#include "runtime/scene/SceneObject.h"

namespace quillaby {

/// The wallet's display: a panel with a counter for each coin, and the flight of a reward into the purse.
class WalletUIScript : public Component {
public:
    Ref<SceneObject> expanded;
    /// The counters, each with a label.
    Ref<SceneObject> bronze;
    Ref<SceneObject> silver;
    Ref<SceneObject> gold;
    Ref<WalletButtton> button;

    /// When the counter changes, the board's reward badge flies in.
    void UpdateValue(CoinType coinType, double Amount);

    /// Opens or closes the panel, beside the middle of the button's left edge.
    void Toggle(Vec2 buttonLeft) const;

    /// Flies the reward badge into the button, if the scene has one, and then calls back.
    void CoinMagnet(Action callback = {});
    /// Flies single coins to a counter.
    static void CoinMagnetOld(CoinType coinType, double amount, const SceneObject& go);

    /// Opens the panel, flies the reward in, makes a counter stand out, and closes the panel.
    Routine Flash(Ref<SceneObject> go);
    Routine FlashText(Ref<SceneObject> go);
    void OnFlashEnded() const { expanded->SetActive(false); }

    void OnCreate() override;

private:
    static constexpr float PANEL_GAP = 0.03F;
    static constexpr float FLIGHT_SECONDS = 0.5F;
    static constexpr Vec2 LANDING_SCALE{0.5F, 0.5F};
    static constexpr float FLASH_SECONDS = 1;

    SceneObject* CounterOf(CoinType coinType) const;
};

}  // namespace quillaby
