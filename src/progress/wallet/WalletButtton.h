#pragma once

#include "runtime/scene/Component.h"

namespace quillaby {

class WalletUIScript;

/// The purse in the corner of the screen, which opens and closes the wallet's panel.
class WalletButtton : public Component {
public:
    Ref<WalletUIScript> wallet;

    void OnRelease() override { Toggle(); }
    void Toggle() const;
};

}  // namespace quillaby
