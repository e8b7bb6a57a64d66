/*
 * Tries a payment on its own balances, so the wallet is untouched until the caller applies the
 * captures. After a failed attempt the balances are already drawn down, and the object is of no
 * further use.
 */
#include "progress/wallet/Transaction.h"

#include <algorithm>

#include "puzzles/status/MoneyConverter.h"

namespace quillaby {

WalletManager::Transaction::Transaction(const Coins& coins) {
    for (const auto& [coin, amount] : coins) balanceMap_[coin].Available = amount;
}

bool WalletManager::Transaction::MakeTransaction(Money price) {
    while (true) {
        if (Balance* balance = balanceMap_.Find(price.CoinType)) {
            // Say ten bronze make one silver: 30 bronze owed against 20 bronze and 5 silver takes
            // 20 bronze, then turns the remaining 10 into 1 silver.
            const double taken = std::min(balance->Available, price.Amount);
            *balance = {balance->Available - taken, taken, true};
            price.Amount -= taken;
            // When the balance suffices, the whole amount was taken, so the difference is exactly
            // zero.
            if (price.Amount == 0) return true;
        }
        const CoinType next = GetNext(price.CoinType);
        // Getting the same coin back means that none is left to draw on.
        if (next == price.CoinType) return false;
        price = {next, MoneyConverter::Convert(price.CoinType, next, price.Amount)};
    }
}

std::vector<Money> WalletManager::Transaction::GetCaptures() const {
    std::vector<Money> capture;
    for (const auto& [coin, balance] : balanceMap_) {
        if (balance.Processed) capture.push_back(Money(coin, balance.Taken).Negate());
    }
    return capture;
}

CoinType WalletManager::Transaction::GetNext(CoinType current) const {
    for (const auto& [coin, balance] : balanceMap_) {
        if (!balance.Processed) return coin;
    }
    return current;
}

}  // namespace quillaby
