/*
 * Lets three devices play at random over faulty lines against one real backend, then mends the
 * lines, brings the devices together and looks for anything lost. Every screen that a device shows
 * is recorded under its account, as the best rate seen for each puzzle. At the end those records
 * are compared with each device and with the backend's stored document, and the wallet is worked
 * out afresh from puzzles and buildings. An empty list of differences means that all of them
 * agree.
 */
#include "Soak.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "hosts/desktop/services/SqliteFile.h"
#include "progress/stages/TempleUpgrade.h"
#include "progress/wallet/WalletManager.h"
#include "puzzles/levels/LevelFactory.h"
#include "puzzles/status/MoneyConverter.h"

namespace quillaby {
namespace {

/// Coins are sums of single-precision shares of rates.
constexpr double HAIR = 1e-3;

// Amounts in different coins can be added and compared only in one unit, and bronze is the one
// used throughout.
double InBronze(const Money& money) {
    return MoneyConverter::ConvertToBronze(money.CoinType, money.Amount);
}

/// What the city asks for a stage, as its upgrades menu works it out.
double PriceInBronze(const Level& level, Stage stage) {
    // Platinum is paid in gold and priced without a list of puzzles; for any other stage the price
    // is worked out from the level's puzzles that pay in that stage's coin.
    const CoinType coin = stage == Stage::Platinum ? CoinType::Gold : Level::MapStageToCoin(stage);
    std::vector<Puzzle*> puzzles;
    if (stage != Stage::Platinum) {
        puzzles = level.GetPuzzles([coin](const Puzzle& puzzle) { return puzzle.CoinType() == coin; });
    }
    return InBronze(TempleUpgrade::CalculatePrice(level.Name(), coin, puzzles));
}

}  // namespace

Soak::Soak(std::uint32_t seed, int actions) : seed_(seed), actions_(actions), random_(seed) {
    server_ = std::make_unique<backend::Server>(backend::Server::Options{.data = folder_.Path() / "accounts"});
    // Two devices share the first account, and only the first of them may register it; the third
    // has an account to itself.
    for (const auto& [name, registers] : {std::pair{"ana", true}, std::pair{"ana", false}, std::pair{"cyrus", true}}) {
        // Seeds don't overlap between neighbouring soaks: seed 5 gives its devices 15, 16 and 17,
        // and seed 6 starts at 18. The generator is shared by all devices and their lines, so the
        // order of the actions decides what each one draws.
        auto& child = children_.emplace_back(
            std::make_unique<Child>(seed * 3 + static_cast<std::uint32_t>(children_.size()), random_, server_->Port()));
        child->username = name;
        child->mayRegister = registers;
        child->shown = [this, device = child.get()] { Record(*device); };
    }
}

Soak::~Soak() = default;

std::vector<std::string> Soak::Play() {
    for (int action = 0; action < actions_; ++action) {
        Act(*children_.at(static_cast<std::size_t>(Between(0, static_cast<int>(children_.size()) - 1))));
    }
    // Has to come before the checks: until then a device may rightly hold progress that the
    // backend lacks.
    ComeBackOnline();
    std::vector<std::string> differences;
    for (const auto& child : children_) Check(*child, differences);
    for (const char* account : {"ana", "cyrus"}) CheckAccount(account, *children_.front(), differences);
    for (const auto& child : children_) {
        for (const FaultyLine::Fault fault : FaultyLine::FAULTS) {
            figures_.faults[std::string(FaultyLine::Name(fault))] += child->line.Count(fault);
        }
    }
    return differences;
}

// The first two devices play only for the account, and the third one plays for a while before its account exists.
void Soak::Act(Child& child) {
    ++figures_.actions;
    try {
        // Starting takes up the whole action, so a device that was killed or quit does nothing
        // else in this turn.
        if (!child.IsRunning()) return child.Start();
        // Rolls 0 to 3 kill and 4 to 6 quit. After that a device that must join does so; for the
        // others 7 to 9 log in if they are logged out, rolls up to 19 buy, and the rest solve.
        const int roll = Between(0, 99);
        const bool isThird = &child == children_.back().get();
        // The count is of all devices' actions together, this one included: in a soak of 300, the
        // third device has to join from action 101 on.
        const bool mustJoin = !child.hasJoined && (!isThird || figures_.actions > actions_ / 3);
        if (roll < 4) {
            ++figures_.kills;
            return child.Kill();
        }
        if (roll < 7) {
            ++figures_.quits;
            return child.Quit();
        }
        if (mustJoin || (roll < 10 && !child.IsLoggedIn())) {
            ++figures_.logins;
            return child.Join();
        }
        if (!child.hasJoined && !isThird) return;
        if (roll < 20) return child.BuyUpgrades();
        child.SolveSome(Between(1, 4));
    } catch (const PlayerStuck& stuck) {
        // Getting stuck is counted but is no difference, since a bad line can cause it. Only the
        // first few reasons are kept, so that a long soak doesn't pile them up.
        if (++figures_.stuck <= static_cast<long>(Figures::WHY_KEPT)) figures_.whyStuck.emplace_back(stuck.what());
        // The screen may be anywhere by now, so the run is ended and the device's next turn starts
        // again from the city.
        if (child.IsRunning()) child.Kill();
    }
}

void Soak::Record(Child& child) {
    child.game.CurrentRun();
    // Kept by account and not by device, so what one of two devices showed is later demanded of
    // both.
    Rates& shown = shown_[child.username];
    for (const auto& [id, puzzle] : LevelFactory::GetPuzzlesMap()) {
        if (!puzzle->Status.IsCompleted()) continue;
        double& best = shown[id];
        // Only a better rate counts: a puzzle shown at 60 and later at 90 adds two to the figure,
        // and the same rate seen on a second device adds nothing.
        if (puzzle->Status.GetSuccessRate() > best) {
            best = puzzle->Status.GetSuccessRate();
            ++figures_.solved;
        }
    }
}

// Every device comes back and logs in, and quits to send what it still holds; then every one comes back again and
// takes the account's document, which by then holds what all of them sent.
void Soak::ComeBackOnline() {
    for (const bool sends : {true, false}) {
        for (const auto& child : children_) {
            // Stops new faults only; late answers and repeated requests from before still arrive
            // while the device runs.
            child->line.isFaulty = false;
            if (child->IsRunning()) child->Quit();
            child->Start();
            // One attempt may not be enough: a registration can find the name taken, and only the
            // next Join logs in. A failed Join quits the game, hence the new start.
            for (int attempt = 0; attempt < 3 && !child->IsLoggedIn(); ++attempt) {
                child->Join();
                if (!child->IsRunning()) child->Start();
            }
            child->game.Wait(20s);
            // After the second round the devices stay running, because the checks read their live
            // state.
            if (sends) child->Quit();
        }
    }
}

void Soak::Check(Child& child, std::vector<std::string>& differences) {
    const auto place = std::ranges::find_if(children_, [&](const auto& each) { return each.get() == &child; });
    const std::string device = fmt::format("device {}", place - children_.begin() + 1);
    // This call also switches to the device's run, so it must stay ahead of the reads of the
    // puzzles and the wallet below.
    if (!child.IsLoggedIn()) differences.push_back(device + " is not logged in at the end");
    const auto puzzles = LevelFactory::GetPuzzlesMap();
    for (const auto& [id, rate] : shown_[child.username]) {
        const auto* puzzle = puzzles.at(id);
        // Only a lower rate is a loss; a higher one does no harm.
        if (puzzle->Status.GetSuccessRate() < rate) {
            differences.push_back(fmt::format("{} of {} shows {} at {} where a screen showed {}", device,
                                              child.username, id, puzzle->Status.GetSuccessRate(), rate));
        }
    }
    const std::string text = StoredProgress(child.username);
    // Nothing to compare with here; CheckAccount reports the missing document.
    if (text.empty()) return;
    const nlohmann::json stored = nlohmann::json::parse(text);
    double held = 0;
    for (const CoinType coin : {CoinType::Bronze, CoinType::Silver, CoinType::Gold}) {
        held += InBronze({coin, stored["wallet"].value(std::string(CoinName(coin)), 0.0)});
    }
    const double shows = WalletManager::Instance().GetAvailableInBronze();
    // Looser than the check of the account: 100 against 101.5 still passes, and 101.6 is reported.
    if (std::abs(shows - held) > 1.5) {
        differences.push_back(
            fmt::format("{} of {} shows {} bronze where the backend holds {}", device, child.username, shows, held));
    }
}

// The catalogue and the prices are the game's own, read in one device's run.
void Soak::CheckAccount(const std::string& username, Child& viewer, std::vector<std::string>& differences) {
    const std::string text = StoredProgress(username);
    if (text.empty()) return differences.push_back(username + " has no document on the backend");
    viewer.game.CurrentRun();
    const nlohmann::json stored = nlohmann::json::parse(text);
    std::map<std::string, double> best;
    double earned = 0;
    double spent = 0;
    for (const auto& record : stored["levels"]) {
        const Level* level = LevelFactory::GetLevel(record["LevelName"].get<std::string>());
        if (!level) continue;
        // A rate of 80 in a level with a multiplier of 50 pays 40 coins of the puzzle's type.
        const float share = level->GetLeveltSettings().Multiplier / 100;
        for (const auto& lesson : record["Sublevels"]) {
            for (const auto& result : lesson["Puzzles"]) {
                const std::string id = result["id"];
                const auto found = level->GetPuzzles([&](const Puzzle& puzzle) { return puzzle.Id == id; });
                if (found.empty()) continue;
                best[id] = std::max(best[id], result["rate"].get<double>());
                earned += InBronze({found.front()->CoinType(), result["rate"].get<double>() * share});
            }
        }
        // Buildings that rise by themselves cost nothing; their puzzles were still counted as
        // earnings above.
        if (level->GetLeveltSettings().AutomaticallyUpdated) continue;
        const Stage reached = ParseStage(record["Stage"].get<std::string>()).value_or(Stage::Ruin);
        // The document names only the stage reached, and each one below it was paid for too: a
        // building at stage 3 costs the prices of 1, 2 and 3 together.
        for (int stage = 1; stage <= static_cast<int>(reached); ++stage) {
            spent += PriceInBronze(*level, static_cast<Stage>(stage));
        }
    }
    for (const auto& [id, rate] : shown_[username]) {
        // A puzzle that the document lacks gets a rate of 0 here, so it is reported like one that
        // was stored too low.
        if (best[id] < rate) {
            differences.push_back(
                fmt::format("the backend has {} of {} at {} where a screen showed {}", id, username, best[id], rate));
        }
    }
    double held = 0;
    for (const CoinType coin : {CoinType::Bronze, CoinType::Silver, CoinType::Gold}) {
        held += InBronze({coin, stored["wallet"].value(std::string(CoinName(coin)), 0.0)});
    }
    // Catches coins lost as well as coins paid twice, since the wallet must equal earnings less
    // costs but for rounding.
    if (std::abs(held - (earned - spent)) > HAIR) {
        differences.push_back(
            fmt::format("the backend holds {} bronze for {}, where the catalogue pays {} and the "
                        "buildings cost {}",
                        held, username, earned, spent));
    }
}

// Reads the backend's database file directly, so the answer doesn't depend on any device or its
// line. Both callers treat an empty text as a missing document.
std::string Soak::StoredProgress(const std::string& username) {
    SqliteFile database(folder_.Path() / "accounts" / "accounts.sqlite");
    const auto rows = database.Execute("SELECT progress FROM accounts WHERE username = ?", {username});
    return rows.empty() ? "" : rows.front().front();
}

}  // namespace quillaby
