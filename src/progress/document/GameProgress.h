#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "progress/document/ProgressRecords.h"
#include "progress/document/ProgressUpdate.h"

namespace quillaby {

class Puzzle;
class SubLevel;

/// The progress document: a snapshot of the wallet, the city and the puzzles' results, which live elsewhere.
///
/// A puzzle is known by its id alone. Puzzles that share an id are written together, in play order, and are matched
/// with that id's records from the last one backwards.
class GameProgress {
public:
    using RecordsById = std::map<std::string, PuzzleProgress, std::less<>>;

    static constexpr const char* VERSION = "2.0";

    std::string version = VERSION;
    std::int64_t lastUpdated = 0;
    int updates = 0;
    std::vector<LevelProgress> levels;
    std::optional<WalletProgress> wallet;

    /// No coins, no results, and every building in ruins.
    static GameProgress GetDefault();
    /// Lists every puzzle with its best rate, and logs the ids that the catalogue repeats.
    static GameProgress GetDefaultOrig();
    static PuzzleProgress GetEmpty() { return {}; }

    /// Fills the document from the live model and returns its JSON.
    std::string SaveGameData();
    void SaveWalletData();

    /// Throws `std::invalid_argument` when some part of the document could not be applied.
    void Check() const;
    /// Replaces the live model, merging nothing; or throws as `Check` does and changes nothing.
    void LoadGameData() const;
    void LoadWalletData() const;
    void ResetAndLoadGameData() const;

    /// Of several records with one id, the map holds the last.
    RecordsById GetPuzzlesMap() const;
    RecordsById GetPuzzlesMap(const std::function<bool(const PuzzleProgress&)>& filter) const;

    static void SetPuzzle(Puzzle& p, const PuzzleProgress& pp);

    /// The updates that raise an account's results and stages to this document's, the solves before the purchases.
    /// Each earns or costs what playing it would; a purchase whose price the city has not told costs nothing here.
    std::vector<ProgressUpdate> AsUpdates() const;

    void Fields(JsonFields& field);

private:
    static std::vector<PuzzleProgress> ResultsOf(const SubLevel& subLevel);
    std::vector<PuzzleProgress> AllRecords() const;
    void LoadResults() const;
};

}  // namespace quillaby
