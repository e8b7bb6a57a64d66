#include "backend/server/StoredProgress.h"

#include <algorithm>

#include "backend/server/Refusal.h"

namespace quillaby::backend {
namespace {

constexpr const char* VERSION = "2.0";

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
    const auto places = PlacesOf(list, fresh.begin().key().c_str(), fresh.front());
    return places.empty() ? list.emplace_back(fresh) : list.at(places.back());
}

}  // namespace

StoredProgress::StoredProgress(const std::string& text, const LevelFactory::Levels& curriculum)
    : curriculum_(curriculum) {
    if (text.empty()) {
        document_ = {{"version", VERSION}, {"lastUpdated", 0}, {"updates", 0}};
        for (const auto& level : curriculum_) LevelRecord(level->Name());
    } else {
        document_ = ParseObject(text);
    }
    if (document_["version"] != VERSION) throw Refusal(Refusal::Conflict, "the stored progress has not been migrated");
    if (document_["wallet"].is_null()) {
        document_["wallet"] = {{"Bronze", 0.0}, {"Silver", 0.0}, {"Gold", 0.0}, {"Diamonds", 0}, {"Transactions", 0}};
    }
}

void StoredProgress::Apply(const Update& update) {
    const bool raised = update.stage ? RaiseStage(update.level, *update.stage) : RaiseRate(update);
    if (!raised) return;
    MoveCoins(update.money);
    if (update.stage) RaiseAutomaticStages();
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
        Stage lowest = Stage::Platinum;
        for (const std::string& other : settings.DependsOn) lowest = std::min(lowest, StageOf(other));
        RaiseStage(settings.Name, lowest);
    }
}

bool StoredProgress::RaiseRate(const Update& update) {
    Document& record = PuzzleRecord(update);
    if (update.rate <= record.value("rate", 0.0)) return false;
    record = ResultRecord(update.puzzleId, update.rate, update.tries, update.time);
    return true;
}

void StoredProgress::MoveCoins(const std::vector<Money>& money) {
    Document& wallet = document_["wallet"];
    for (const Money& change : money) {
        const std::string coin(CoinName(change.CoinType));
        // Two devices may have spent the same coins, and the game knows no debts.
        wallet[coin] = std::max(0.0, wallet.value(coin, 0.0) + change.Amount);
    }
    wallet["Transactions"] = wallet.value("Transactions", std::uint64_t{0}) + 1;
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
            if (!PlacesOf(sublevel["Puzzles"], "id", update.puzzleId).empty()) listing = &sublevel["Puzzles"];
        }
    }
    if (listing) return *listing;
    const Document fresh{{"SublevelName", update.sublevel}, {"Puzzles", Document::array()}};
    return FindOrAppend(LevelRecord(update.level)["Sublevels"], fresh)["Puzzles"];
}

Document& StoredProgress::PuzzleRecord(const Update& update) {
    Document& records = PuzzleRecords(update);
    const Document unsolved = ResultRecord(update.puzzleId, 0, 0, 0);
    const auto namesakes = Namesakes(update);
    const auto solved = std::find_if(namesakes.begin(), namesakes.end(), [&](const Puzzle* puzzle) {
        return !update.money.empty() && puzzle->CoinType() == update.money.front().CoinType;
    });
    if (solved == namesakes.end()) return FindOrAppend(records, unsolved);

    // Puzzles that share an id are told apart by their coin here, and by their order in the document, where a lone
    // record is the last one's.
    auto places = PlacesOf(records, "id", update.puzzleId);
    while (places.size() < namesakes.size()) {
        records.insert(places.empty() ? records.end() : records.begin() + std::ptrdiff_t(places.front()), unsolved);
        places = PlacesOf(records, "id", update.puzzleId);
    }
    return records.at(*(places.end() - (namesakes.end() - solved)));
}

std::vector<Puzzle*> StoredProgress::Namesakes(const Update& update) const {
    for (const auto& level : curriculum_) {
        if (level->Name() != update.level) continue;
        return level->GetPuzzles([&](const Puzzle& puzzle) { return puzzle.Id == update.puzzleId; });
    }
    return {};
}

}  // namespace quillaby::backend
