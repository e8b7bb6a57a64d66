#pragma once

#include <map>
#include <string>
#include <vector>

namespace quillaby {

/// What a child has earned, read off the running game: every puzzle's best rate, by lesson and number, the wallet and
/// every building's stage.
struct Ledger {
    std::map<std::string, double> rates;
    std::map<std::string, int> stages;
    /// In bronze coins, rounded as the wallet shows it.
    long coins = 0;

    static Ledger Take();

    int Solved() const;
    std::vector<std::string> Unsolved() const;
    int Platinum() const;

    enum class Spending { None, Allowed };

    /// The first loss since an earlier ledger, or nothing. Rates and stages never fall; the wallet may, by spending.
    std::string LostSince(const Ledger& before, Spending spending = Spending::None) const;
};

}  // namespace quillaby
