/*
 * Holds the coin amounts and changes them through one path: credits from level progress and
 * payments both end in UpdateWallet, which counts the transaction and refreshes the display and
 * listeners. A payment is first worked out by a Transaction on a copy, and its negative amounts
 * are then added like a credit.
 */
#include "progress/wallet/WalletManager.h"

#include <limits>

#include "core/EDebug.h"
#include "core/EventManager.h"
#include "progress/ProgressManager.h"
#include "progress/stages/TempleUpgrade.h"
#include "progress/wallet/Transaction.h"
#include "progress/wallet/WalletUIScript.h"
#include "puzzles/status/LevelStatusManager.h"
#include "puzzles/status/MoneyConverter.h"
#include "runtime/scene/World.h"

namespace quillaby {

WalletManager::WalletManager() {
    LevelStatusManager::Instance().ProgressChanged.Subscribe(*this, &WalletManager::OnProgressChanged);
}

WalletManager& WalletManager::Instance() {
    return PersistentTemplate<WalletManager>(TEMPLATE);
}

void WalletManager::Init() {
    EDebug::Log("Wallet initialized");
    PrintWalletContents();
}

double WalletManager::Get(CoinType coinType, double fallback) const {
    const double* amount = coinsMap_.Find(coinType);
    return amount ? *amount : fallback;
}

double WalletManager::GetAvailableIn(CoinType coinType) const {
    double worth = 0;
    for (const auto& [coin, amount] : coinsMap_) worth += MoneyConverter::Convert(coin, coinType, amount);
    return worth;
}

void WalletManager::OnProgressChanged(const ProgressChangedEvent& e) {
    // The coins are credited before the save is requested, so a save that reads the wallet finds
    // the new amounts.
    UpdateWallet({e.ChangedData.MoneyDelta});
    ProgressManager::Instance().SaveProgress(e);
}

void WalletManager::UpdateWallet(const std::vector<Money>& changes) {
    for (const Money& change : changes) coinsMap_[change.CoinType] += change.Amount;
    // The counter stops at the largest int, since going past it would be undefined behaviour.
    if (Transactions < std::numeric_limits<int>::max()) ++Transactions;
    OnWalletUpdated();
}

void WalletManager::OnWalletUpdated() {
    if (!IsWalletUpdateEnabled) return;
    PrintWalletContents();
    EventManager::Instance().PublishOnce(EventManager::WALLET_UPDATED, this);
    WalletUpdated.Raise();
}

void WalletManager::PrintWalletContents() const {
    for (const auto& [coin, amount] : coinsMap_) Object().Get<WalletUIScript>().UpdateValue(coin, amount);
}

CaptureResult WalletManager::Capture(Money money) {
    return PayFrom(coinsMap_, money);
}

CaptureResult WalletManager::Capture(const TempleUpgrade& upgrade) {
    return Capture(upgrade.Price);
}

bool WalletManager::CaptureOld(Money money) {
    Coins cascade;
    // A coin that is not held enters as 0. Assigning a key again keeps its place, so a silver
    // price draws on silver, then gold, and a gold price on gold, then silver.
    for (const CoinType coin : {money.CoinType, CoinType::Silver, CoinType::Gold}) cascade[coin] = Get(coin);
    if (PayFrom(cascade, money).Success) return true;
    Log::Error("Failed to capture: {} no eligible funds", money.ToString());
    PrintWalletContents();
    return false;
}

CaptureResult WalletManager::PayFrom(const Coins& coins, Money price) {
    Transaction transaction(coins);
    // A failure returns before the wallet is touched, with Success false and no changes.
    if (!transaction.MakeTransaction(price)) return {};
    const std::vector<Money> changes = transaction.GetCaptures();
    // The changes go to the wallet's own coins, even when the payment was worked out on a narrower
    // selection.
    UpdateWallet(changes);
    return {true, changes};
}

}  // namespace quillaby
