#pragma once

#include <vector>

#include "progress/wallet/WalletManager.h"

namespace quillaby {

/// One attempt to pay, worked out on a copy of the coins.
class WalletManager::Transaction {
public:
    explicit Transaction(const Coins& coins);

    /// Draws on each coin at most once, exchanging what is still owed into the next. False when they do not suffice.
    bool MakeTransaction(Money price);
    /// What the payment takes, as negative amounts in the wallet's order.
    std::vector<Money> GetCaptures() const;

private:
    struct Balance {
        double Available = 0;
        double Taken = 0;
        bool Processed = false;
    };

    /// The first coin that has not been drawn on, or `current` when there is none.
    CoinType GetNext(CoinType current) const;

    OrderedMap<CoinType, Balance> balanceMap_;
};

}  // namespace quillaby
