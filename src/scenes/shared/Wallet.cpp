/*
 * Builds the wallet: a purse button and a panel with three coin counters, which starts hidden.
 * WalletManager and WalletUIScript sit on the root, and the display script is given the panel, the
 * counters and the button.
 */
#include "scenes/shared/Wallet.h"

#include "core/EventManager.h"
#include "progress/wallet/WalletManager.h"
#include "progress/wallet/WalletUIScript.h"
#include "runtime/scene/Resources.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Stagecraft.h"
#include "scenes/kit/Texts.h"
#include "ui/layout/HideableSceneObject.h"

namespace quillaby {
namespace {

void BuildWallet(SceneObject& root) {
    root.InLayer(Layer::Wallet).Add<WalletManager>();
    // Pinned to the top right corner, with the offset leading back into the screen.
    PinToScreen(root, {1, 1}, {-0.8F, -0.8F});
    auto& display = root.Add<WalletUIScript>();

    // It shares its corner with the button that closes a menu.
    SceneObject& purse = root.Child("Purse");
    // Sits on the purse and not on the root, so the button and the panel can be hidden together
    // while the scripts on the root stay out of it.
    purse.Add<HideableSceneObject>();

    const Sprite plaque = "ui/wallet/panel";
    // Behind the other controls, so that it never keeps a child from the upgrade button.
    SceneObject& panel = purse.Child("Panel").Picture(plaque).InLayer(Layer::Controls, -1).Tappable().Hidden();
    // The coin's name serves both as the label's name and as its anchor on the plaque.
    const auto addCounter = [&](const char* coin) -> SceneObject& {
        Label& counter = AddLabel(panel, coin, plaque.Anchor(coin), {.size = 0.42F, .box = {0.95F, 0.6F}});
        counter.text = "0";
        return counter.Object();
    };
    display.expanded = panel;
    display.bronze = addCounter("bronze");
    display.silver = addCounter("silver");
    display.gold = addCounter("gold");

    // The round button gets an empty action; WalletButtton, added to the same object, is linked to
    // the display instead.
    display.button = AddRoundButton(purse, "WalletButton", "wallet", {}, {}).Object().Add<WalletButtton>();
    display.button->wallet = display;
    AddHintPointer(root, EventManager::WALLET_UPDATED, {0, -0.3F}).GetChild("Pointer").InLayer(Layer::Controls, 1);
}

}  // namespace

void DescribeWallet(Resources& resources) {
    resources.AddTemplate(WalletManager::TEMPLATE, BuildWallet);
}

}  // namespace quillaby
