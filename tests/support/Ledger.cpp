/*
 * Takes a snapshot of the progress in the current run and compares it with an earlier one. `Take`
 * reads the catalogue, the city stages and the wallet through their singletons, so the player
 * whose run is meant must have acted last. The counts and `LostSince` then work on the copied
 * values alone, and stay valid after the game has ended.
 */
#include "support/Ledger.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "progress/stages/CityStagesManager.h"
#include "progress/wallet/WalletManager.h"
#include "puzzles/levels/LevelFactory.h"

namespace quillaby {

Ledger Ledger::Take() {
    Ledger ledger;
    for (const auto& level : LevelFactory::GetAllLevels()) {
        ledger.stages[level->Name()] = static_cast<int>(CityStagesManager::Instance().GetStage(level->Name()).Stage);
        for (const auto& lesson : level->GetAllSubLevels()) {
            int number = 0;
            for (const auto& puzzle : lesson->GetPuzzles()) {
                const PuzzleStatus& status = puzzle->Status;
                // The number starts at 1 in each lesson and keeps entries apart even if an id
                // occurs twice in it.
                const auto key = fmt::format("{} {} ({})", lesson->Name, ++number, puzzle->Id);
                // -1 marks an unsolved puzzle, so that one solved with a rate of 0 still counts as
                // solved.
                ledger.rates[key] = status.IsCompleted() ? status.GetSuccessRate() : -1;
            }
        }
    }
    ledger.coins = std::lround(WalletManager::Instance().GetAvailableInBronze());
    return ledger;
}

int Ledger::Solved() const {
    return static_cast<int>(std::ranges::count_if(rates, [](const auto& rate) { return rate.second >= 0; }));
}

std::vector<std::string> Ledger::Unsolved() const {
    std::vector<std::string> puzzles;
    for (const auto& [puzzle, rate] : rates) {
        if (rate < 0) puzzles.push_back(puzzle);
    }
    return puzzles;
}

int Ledger::Platinum() const {
    return static_cast<int>(std::ranges::count_if(
        stages, [](const auto& stage) { return stage.second == static_cast<int>(Stage::Platinum); }));
}

std::string Ledger::LostSince(const Ledger& before, Spending spending) const {
    for (const auto& [id, rate] : before.rates) {
        const auto now = rates.find(id);
        // An entry that has disappeared is a loss too, even if its puzzle was unsolved. Going from
        // -1 to any rate is a gain.
        if (now == rates.end() || now->second < rate) return fmt::format("the best rate of puzzle {}", id);
    }
    for (const auto& [level, stage] : before.stages) {
        const auto now = stages.find(level);
        if (now == stages.end() || now->second < stage) return fmt::format("the stage of {}", level);
    }
    // The wallet keeps whole coins of each metal, so a bronze coin or two of change may go either way.
    constexpr long CHANGE = 3;
    // From 100 coins, 97 still passes and 96 is reported as "coins: 96 of 100". With spending
    // allowed, no drop is reported.
    if (spending == Spending::None && coins < before.coins - CHANGE)
        return fmt::format("coins: {} of {}", coins, before.coins);
    return {};
}

}  // namespace quillaby
