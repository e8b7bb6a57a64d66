#pragma once

#include "runtime/scene/SceneObject.h"

namespace quillaby {

/// The part of the reward badge that flies into the wallet.
class FlyingObjectScript : public Component {
public:
    Ref<SceneObject> amount;
    Ref<SceneObject> walletCoin;

    /// Lifts the amount and the coin above the wallet.
    void OnStartFlying() {
        amount->InLayer(Layer::WalletText, ORDER);
        walletCoin->InLayer(Layer::WalletText, ORDER);
    }

private:
    static constexpr int ORDER = 5;
};

}  // namespace quillaby
