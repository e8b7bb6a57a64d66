#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Child.h"
#include "backend/server/Server.h"
#include "support/TemporaryFolder.h"

namespace quillaby {

/// Several devices play the real game at once against the development backend, through lines that fail at random,
/// and are killed and launched again at random moments: two on one account, and one that plays without an account
/// before it registers. When the faults stop and every device has come back online, the backend and every device must
/// show every success that any screen showed, at no lower a rate, and the backend's wallet must hold exactly what the
/// catalogue pays for its best rates less what its buildings cost. The same seed plays the same game, as far as the
/// backend's threads allow.
class Soak {
public:
    struct Figures {
        long actions = 0;
        long solved = 0;
        long kills = 0;
        long quits = 0;
        long logins = 0;
        /// Actions that the game kept from finishing, after which the device was killed, and why for the first few.
        long stuck = 0;
        std::vector<std::string> whyStuck;
        static constexpr std::size_t WHY_KEPT = 3;
        std::map<std::string, long> faults;
    };

    Soak(std::uint32_t seed, int actions);
    ~Soak();

    /// Plays, and returns what differed at the end; empty when nothing did.
    std::vector<std::string> Play();
    const Figures& Counted() const { return figures_; }

private:
    /// The best rate of each puzzle, by its id.
    using Rates = std::map<std::string, double>;

    void Act(Child& child);
    void Record(Child& child);
    void ComeBackOnline();
    void Check(Child& child, std::vector<std::string>& differences);
    void CheckAccount(const std::string& username, Child& viewer, std::vector<std::string>& differences);
    std::string StoredProgress(const std::string& username);

    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }

    std::uint32_t seed_;
    int actions_;
    std::mt19937 random_;
    TemporaryFolder folder_;
    std::unique_ptr<backend::Server> server_;
    std::vector<std::unique_ptr<Child>> children_;
    /// The best rates that the screens of each account's devices have shown.
    std::map<std::string, Rates> shown_;
    Figures figures_;
};

}  // namespace quillaby
