/*
 * Applies game updates to a JSON progress document and keeps its wallet in step with what the
 * catalogue pays and charges. Apply sends an update with a stage to Build and any other to Solve;
 * Merge turns another document into such updates and takes the same two paths. Solve stores a
 * better result and credits the rise, while Build checks the price against the wallet, pays and
 * raises the stage. They share document_ and hold references into it, which an append to the same
 * list can invalidate.
 */
#include "backend/server/StoredProgress.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "backend/server/Refusal.h"
#include "progress/stages/TempleUpgrade.h"
#include "puzzles/status/MoneyConverter.h"

namespace quillaby::backend {
namespace {

constexpr const char* VERSION = "2.0";
constexpr std::array COINS{CoinType::Bronze, CoinType::Silver, CoinType::Gold};
/// Rewards are sums of single-precision shares, so a wallet may lie this hair below a price that it holds.
constexpr double HAIR = 1e-3;

Document ResultRecord(const std::string& id, double rate, int tries, int time) {
    return {{"id", id}, {"rate", rate}, {"tries", tries}, {"time", time}};
}

/// The places in a list of the records that have this value under this key.
std::vector<std::size_t> PlacesOf(const Document& list, const char* key, const std::string& value) {
    std::vector<std::size_t> places;
    for (std::size_t place = 0; place < list.size(); ++place) {
        if (list.at(place).value(key, "") == value) places.push_back(place);
    }
    return places;
}

/// The last record with the same first member as `fresh`, which is appended when there is none.
Document& FindOrAppend(Document& list, const Document& fresh) {
    // The first member of `fresh` is the search key, so callers must list the name first. When a
    // name occurs twice, the last record wins, as it does in StageOf.
    const auto places = PlacesOf(list, fresh.begin().key().c_str(), fresh.front());
    return places.empty() ? list.emplace_back(fresh) : list.at(places.back());
}

/// A list member of a record of another document; nothing when it is missing.
const Document& ListOrNothing(const Document& record, const char* key) {
    static const Document NOTHING = Document::array();
    return record.is_object() && record.contains(key) && record.at(key).is_array() ? record.at(key) : NOTHING;
}

double InBronze(const Money& money) {
    return MoneyConverter::ConvertToBronze(money.CoinType, money.Amount);
}

}  // namespace

// Keeps a reference to `curriculum`, which must outlive this object.
StoredProgress::StoredProgress(const std::string& text, const LevelFactory::Levels& curriculum)
    : curriculum_(curriculum) {
    if (text.empty()) {
        document_ = {{"version", VERSION}, {"lastUpdated", 0}, {"updates", 0}};
        for (const auto& level : curriculum_) LevelRecord(level->Name());
    } else {
        document_ = ParseObject(text);
    }
    // A missing version reads as null here and is refused like a wrong one.
    if (document_["version"] != VERSION) throw Refusal(Refusal::Conflict, "the stored progress has not been migrated");
    // New documents get their wallet here too. Credit, Pay and WorthInBronze count on finding an
    // object under this key.
    if (document_["wallet"].is_null()) {
        document_["wallet"] = {{"Bronze", 0.0}, {"Silver", 0.0}, {"Gold", 0.0}, {"Diamonds", 0}, {"Transactions", 0}};
    }
}

bool StoredProgress::IsCurrent(const std::string& text) {
    if (text.empty()) return false;
    // With these arguments, parse does not throw on malformed text but gives a value that is no
    // object, so the answer is false.
    const Document document = Document::parse(text, nullptr, false);
    return document.is_object() && document.value("version", Document()) == VERSION;
}

void StoredProgress::Apply(const Update& update) {
    update.stage ? Build(update) : Solve(update);
}

void StoredProgress::Merge(const Document& other) {
    // All results are read and checked before the first Solve, so a refused rate leaves this
    // document unchanged. They go before the stages because their rewards help to pay for the
    // buildings.
    const auto results = ResultsIn(other);
    // In play order, so that a document made here lists them as the game does.
    std::for_each(results.rbegin(), results.rend(), [this](const Update& result) { Solve(result); });
    // Stage by stage, each at its price, as long as the wallet pays.
    for (const Document& level : ListOrNothing(other, "levels")) {
        const std::string name = level.value("LevelName", "");
        const Stage wanted = ParseStage(level.value("Stage", "")).value_or(Stage::Ruin);
        for (Stage reached = StageOf(name); reached < wanted; reached = StageOf(name)) {
            Build({.level = name, .stage = static_cast<Stage>(static_cast<int>(reached) + 1)});
            // Build gives no sign when it declines, be it for an unknown or automatic level or for
            // want of coins. Without this break, an unchanged stage would keep the loop going for
            // ever.
            if (StageOf(name) == reached) break;
        }
    }
}

std::vector<Update> StoredProgress::ResultsIn(const Document& other) const {
    // Claimed from the end, as the game claims them, so that puzzles which share an id keep their own records.
    std::map<std::string, std::vector<const Document*>> records;
    for (const Document& level : ListOrNothing(other, "levels")) {
        for (const Document& sublevel : ListOrNothing(level, "Sublevels")) {
            for (const Document& record : ListOrNothing(sublevel, "Puzzles")) {
                if (record.is_object()) records[record.value("id", "")].push_back(&record);
            }
        }
    }
    std::vector<Update> results;
    for (const auto& level : curriculum_) {
        const auto& lessons = level->GetAllSubLevels();
        for (auto lesson = lessons.rbegin(); lesson != lessons.rend(); ++lesson) {
            const auto& puzzles = (*lesson)->GetPuzzles();
            for (auto puzzle = puzzles.rbegin(); puzzle != puzzles.rend(); ++puzzle) {
                // If two puzzles share an id and the other document has one record, the last
                // puzzle takes it and the earlier one finds the list empty. With two records, each
                // gets its own.
                auto& claimed = records[(*puzzle)->Id];
                if (claimed.empty()) continue;
                // The zero amount pays nothing; its coin lets Solve pick the right one among
                // puzzles that share an id.
                Update& result =
                    results.emplace_back(Update{.level = level->Name(), .money = {{(*puzzle)->CoinType(), 0}}});
                result.sublevel = (*lesson)->Name;
                result.puzzleId = (*puzzle)->Id;
                result.rate = claimed.back()->value("rate", 0.0);
                result.tries = claimed.back()->value("tries", 0);
                Demand(result.rate >= 0 && result.rate <= 100, "rate should be from 0 to 100");
                claimed.pop_back();
            }
        }
    }
    return results;
}

void StoredProgress::Solve(const Update& update) {
    const Level* level = LevelNamed(update.level);
    const auto namesakes = Namesakes(update);
    if (!level || namesakes.empty()) return;
    // Puzzles that share an id are told apart by their coin, and a lone record is the last one's.
    auto solved = std::find_if(namesakes.begin(), namesakes.end(), [&](const Puzzle* puzzle) {
        return !update.money.empty() && puzzle->CoinType() == update.money.front().CoinType;
    });
    if (solved == namesakes.end()) solved = namesakes.end() - 1;

    Document& record = PuzzleRecord(update, namesakes, solved);
    const double before = record.value("rate", 0.0);
    // Only a rise counts, so a repeated update pays nothing. PuzzleRecord has already added any
    // lacking records by now, so even a rate of 0 leaves an unsolved entry behind.
    if (update.rate <= before) return;
    record = ResultRecord(update.puzzleId, update.rate, update.tries, update.time);
    Credit(RewardFor(*level, **solved, update.rate - before));
}

void StoredProgress::Build(const Update& update) {
    const Level* level = LevelNamed(update.level);
    if (!level || level->GetLeveltSettings().AutomaticallyUpdated) return;
    const Stage stage = *update.stage;
    // Only the very next stage can be built. A repeated update names a stage already reached and
    // stops here, before it could be paid for twice.
    if (static_cast<int>(stage) != static_cast<int>(StageOf(update.level)) + 1) return;
    const Money price = PriceOf(*level, stage);
    // Two devices may have spent the same coins, and the game knows no debts: the later purchase is undone.
    if (WorthInBronze() + HAIR < InBronze(price)) return;
    Pay(price, update.money);
    RaiseStage(update.level, stage);
    RaiseAutomaticStages();
}

bool StoredProgress::RaiseStage(const std::string& level, Stage stage) {
    if (stage <= StageOf(level)) return false;
    LevelRecord(level)["Stage"] = StageName(stage);
    return true;
}

void StoredProgress::RaiseAutomaticStages() {
    for (const auto& level : curriculum_) {
        const LevelSettings& settings = level->GetLeveltSettings();
        if (!settings.AutomaticallyUpdated) continue;
        // The building follows the least advanced of those it depends on; with no dependencies it
        // goes straight to Platinum. Levels are taken in catalogue order, so one that depends on
        // another automatic level sees its new stage only when it comes after it.
        Stage lowest = Stage::Platinum;
        for (const std::string& other : settings.DependsOn) lowest = std::min(lowest, StageOf(other));
        RaiseStage(settings.Name, lowest);
    }
}

void StoredProgress::Credit(const Money& money) {
    Document& wallet = document_["wallet"];
    const std::string coin(CoinName(money.CoinType));
    wallet[coin] = wallet.value(coin, 0.0) + money.Amount;
    CountTransaction();
}

void StoredProgress::Pay(const Money& price, const std::vector<Money>& taken) {
    Document& wallet = document_["wallet"];
    std::map<CoinType, double> fromDevice;
    // Spending arrives as negative amounts, so -3 Silver becomes 3 taken. Several entries for one
    // coin are summed.
    for (const Money& coin : taken) fromDevice[coin.CoinType] -= coin.Amount;
    double offered = 0;
    for (const auto& [coin, amount] : fromDevice) offered += InBronze({coin, amount});
    const bool adds = std::abs(InBronze(price) - offered) <= HAIR;
    // A negative amount here means that the device gained that coin, which rules its split out
    // even when the sum fits the price.
    const bool held = std::ranges::all_of(fromDevice, [&](const auto& coin) {
        return coin.second >= 0 && coin.second <= wallet.value(std::string(CoinName(coin.first)), 0.0) + HAIR;
    });
    if (!adds || !held) {
        fromDevice.clear();
        // With a price of 5 Gold and only 3 Gold in the wallet, the 3 are taken first, and the
        // worth of the other 2 is then sought in Bronze and after that in Silver. Build has
        // already checked that the whole wallet covers the price.
        double owed = InBronze(price);
        std::vector<CoinType> order{price.CoinType};
        std::ranges::copy_if(COINS, std::back_inserter(order), [&](CoinType coin) { return coin != price.CoinType; });
        for (const CoinType coin : order) {
            const double share = std::min(wallet.value(std::string(CoinName(coin)), 0.0),
                                          MoneyConverter::Convert(CoinType::Bronze, coin, owed));
            fromDevice[coin] = share;
            owed -= InBronze({coin, share});
        }
    }
    for (const auto& [coin, amount] : fromDevice) {
        const std::string name(CoinName(coin));
        // The tolerance lets 3 be taken from 2.9995, which would otherwise leave the wallet
        // slightly below zero.
        wallet[name] = std::max(0.0, wallet.value(name, 0.0) - amount);
    }
    CountTransaction();
}

void StoredProgress::CountTransaction() {
    Document& wallet = document_["wallet"];
    wallet["Transactions"] = wallet.value("Transactions", std::uint64_t{0}) + 1;
}

const Level* StoredProgress::LevelNamed(const std::string& name) const {
    const auto level = std::ranges::find_if(curriculum_, [&](const auto& known) { return known->Name() == name; });
    return level == curriculum_.end() ? nullptr : level->get();
}

Money StoredProgress::PriceOf(const Level& level, Stage stage) {
    // Platinum is earned by the success rate alone.
    if (stage == Stage::Platinum) return {CoinType::Gold, 0};
    const CoinType coin = Level::MapStageToCoin(stage);
    const auto puzzles = level.GetPuzzles([coin](const Puzzle& puzzle) { return puzzle.CoinType() == coin; });
    return TempleUpgrade::PriceIn(level, coin, puzzles.size());
}

Money StoredProgress::RewardFor(const Level& level, const Puzzle& puzzle, double rise) {
    // Paying by the rise makes the number of steps irrelevant: going from 0 to 60 and then to 85
    // pays 60 and 25 shares, the same 85 as getting there at once.
    return {puzzle.CoinType(), rise * level.RewardShare()};
}

double StoredProgress::WorthInBronze() const {
    double worth = 0;
    for (const CoinType coin : COINS)
        worth += InBronze({coin, document_["wallet"].value(std::string(CoinName(coin)), 0.0)});
    return worth;
}

Stage StoredProgress::StageOf(const std::string& level) {
    const Document& levels = document_["levels"];
    const auto places = PlacesOf(levels, "LevelName", level);
    return places.empty() ? Stage::Ruin : ParseStage(levels.at(places.back()).value("Stage", "")).value_or(Stage::Ruin);
}

Document& StoredProgress::LevelRecord(const std::string& name) {
    return FindOrAppend(document_["levels"],
                        {{"LevelName", name}, {"Stage", StageName(Stage::Ruin)}, {"Sublevels", Document::array()}});
}

Document& StoredProgress::PuzzleRecords(const Update& update) {
    // A puzzle is known by its id alone, wherever the document lists it.
    Document* listing = nullptr;
    for (Document& level : document_["levels"]) {
        for (Document& sublevel : level["Sublevels"]) {
            // There is no early exit: when several listings hold the id, the last one is used.
            if (!PlacesOf(sublevel["Puzzles"], "id", update.puzzleId).empty()) listing = &sublevel["Puzzles"];
        }
    }
    if (listing) return *listing;
    const Document fresh{{"SublevelName", update.sublevel}, {"Puzzles", Document::array()}};
    return FindOrAppend(LevelRecord(update.level)["Sublevels"], fresh)["Puzzles"];
}

Document& StoredProgress::PuzzleRecord(const Update& update, const std::vector<Puzzle*>& namesakes,
                                       std::vector<Puzzle*>::const_iterator solved) {
    // Puzzles that share an id are told apart by their order in the document.
    Document& records = PuzzleRecords(update);
    const Document unsolved = ResultRecord(update.puzzleId, 0, 0, 0);
    auto places = PlacesOf(records, "id", update.puzzleId);
    while (places.size() < namesakes.size()) {
        // Missing records go in front of those present, so a lone record stays the last puzzle's.
        // With two namesakes and one record of rate 80, the rates become 0, 80.
        records.insert(places.empty() ? records.end() : records.begin() + std::ptrdiff_t(places.front()), unsolved);
        places = PlacesOf(records, "id", update.puzzleId);
    }
    // Counting from the end skips surplus records at the front: with three records and two
    // namesakes, the first puzzle gets the second record.
    return records.at(*(places.end() - (namesakes.end() - solved)));
}

std::vector<Puzzle*> StoredProgress::Namesakes(const Update& update) const {
    const Level* level = LevelNamed(update.level);
    if (!level) return {};
    return level->GetPuzzles([&](const Puzzle& puzzle) { return puzzle.Id == update.puzzleId; });
}

}  // namespace quillaby::backend
