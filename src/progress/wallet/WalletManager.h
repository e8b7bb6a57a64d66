#pragma once

#include <cmath>
#include <vector>

#include "progress/OrderedMap.h"
#include "puzzles/status/ProgressChangedEvent.h"
#include "runtime/scene/Component.h"

namespace quillaby {

class TempleUpgrade;

/// An amount as it is shown and stored: whole, with halves rounded to even, and never a negative zero.
inline double WholeCoins(double amount) {
    return std::nearbyint(amount) + 0.0;
}

struct CaptureResult {
    bool Success = false;
    /// Every coin that was drawn on, with what it gave as a negative amount.
    std::vector<Money> Changes;
};

/// The child's coins. Every better result credits them, and the city's buildings are paid from them.
class WalletManager : public Component {
public:
    using Coins = OrderedMap<CoinType, double>;

    static constexpr const char* TEMPLATE = "Prefab/Wallet/Wallet";

    Event<> WalletUpdated;
    /// Counts credits and payments.
    int Transactions = 0;
    /// While it is off, amounts change without a notice and the display stands still.
    bool IsWalletUpdateEnabled = true;

    WalletManager();
    static WalletManager& Instance();

    void Init();

    double Get(CoinType coinType, double fallback = 0) const;
    /// Neither counts nor gives notice.
    void Set(CoinType coinType, double amount) { coinsMap_[coinType] = amount; }
    /// In the order in which the coins first came, which is the order of payment.
    const Coins& GetContents() const { return coinsMap_; }
    /// What all the coins together are worth.
    double GetAvailableIn(CoinType coinType) const;
    double GetAvailableInBronze() const { return GetAvailableIn(CoinType::Bronze); }

    /// Adds the amounts as one transaction.
    void UpdateWallet(const std::vector<Money>& changes);
    void OnWalletUpdated();

    /// Pays from the price's own coin first and then from the others, all of it or nothing.
    CaptureResult Capture(Money money);
    CaptureResult Capture(const TempleUpgrade& upgrade);
    /// Pays like `Capture`, but makes up a shortfall only from silver and then gold, and logs a failure.
    bool CaptureOld(Money money);

private:
    class Transaction;

    void OnProgressChanged(const ProgressChangedEvent& e);
    void PrintWalletContents() const;
    CaptureResult PayFrom(const Coins& coins, Money price);

    Coins coinsMap_;
};

}  // namespace quillaby
