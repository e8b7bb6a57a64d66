/*
 * Builds the course as a list of owned levels and answers lookups over it. The builders at the end
 * make one level each, and `BuildDictionary` runs them in course order while `AddLevel` links the
 * results through `Next` and `Previous`. `GetAllLevels` hands out the run's list, and the lookups
 * walk it and return raw pointers to its levels, sub-levels and puzzles. Those pointers are
 * borrowed, so they must not outlive that list. The arena is in the list but not in the chain, so
 * walking `Next` and walking the list give different results.
 */
#include "puzzles/levels/LevelFactory.h"

#include "puzzles/catalogue/AdvancedMates.h"
#include "puzzles/catalogue/BasicMates.h"
#include "puzzles/catalogue/Draws.h"
#include "puzzles/catalogue/GameBasics.h"
#include "puzzles/catalogue/PieceMoves.h"
#include "puzzles/catalogue/SpecialMoves.h"
#include "puzzles/catalogue/StrategyAndEndings.h"
#include "puzzles/catalogue/Tactics.h"
#include "puzzles/catalogue/WorldChampions.h"
#include "runtime/base/PerRun.h"

namespace quillaby {
namespace {

std::unique_ptr<Level> LevelOf(std::string_view name, float multiplier, SubLevelList subLevels) {
    auto level = std::make_unique<Level>(name, multiplier);
    level->AddSubLeveles(std::move(subLevels));
    return level;
}

// The list holds functions instead of finished sub-levels, because an initializer list gives only
// const access and a `unique_ptr` cannot be moved out of it. The sub-levels are built and stored
// in the order written.
std::unique_ptr<Level> LevelOf(std::string_view name, float multiplier,
                               std::initializer_list<std::unique_ptr<SubLevel> (*)()> builders) {
    SubLevelList subLevels;
    for (const auto build : builders) subLevels.push_back(build());
    return LevelOf(name, multiplier, std::move(subLevels));
}

// `others` holds level names and replaces any dependencies that were set before.
void RiseWith(Level& level, std::vector<std::string> others) {
    level.GetLeveltSettings().AutomaticallyUpdated = true;
    level.GetLeveltSettings().DependsOn = std::move(others);
}

}  // namespace

const LevelFactory::Levels& LevelFactory::GetAllLevels() {
    return PerRun<Curriculum>().levelsMap;
}

// The result keeps the order of the list and is empty when the filter accepts nothing.
std::vector<Level*> LevelFactory::GetLevels(const std::function<bool(const Level&)>& filter) {
    std::vector<Level*> levels;
    for (const auto& level : GetAllLevels()) {
        if (filter(*level)) levels.push_back(level.get());
    }
    return levels;
}

// Compares the full name, case included, over the whole list, so the arena is found too. If two
// levels shared a name, the earlier would be given.
Level* LevelFactory::GetLevel(std::string_view name) {
    const auto named = GetLevels([name](const Level& level) { return level.Name() == name; });
    return named.empty() ? nullptr : named.front();
}

SubLevel* LevelFactory::GetFirstSubLevel(const Level& level) {
    return level.GetAllSubLevels().empty() ? nullptr : level.GetAllSubLevels().front().get();
}

LevelFactory::PuzzlesById LevelFactory::GetPuzzlesMap() {
    return GetPuzzlesMap([](const Puzzle&) { return true; });
}

LevelFactory::PuzzlesById LevelFactory::GetPuzzlesMap(const PuzzleFilter& filter) {
    PuzzlesById puzzles;
    for (const auto& level : GetAllLevels()) {
        // The assignment overwrites, so the order of the list decides which puzzle keeps a shared
        // id: one from Tactics replaces one from Piece Moves.
        for (Puzzle* puzzle : level->GetPuzzles(filter)) puzzles[puzzle->Id] = puzzle;
    }
    return puzzles;
}

LevelFactory::Levels LevelFactory::BuildDictionary() {
    Levels map;
    // This order is the order of the list and of the chain. The arena must not come first:
    // `AddLevel` starts its walk at the front level, so the course would then hang on the arena.
    for (const auto build : {GetPieceMoves, GetGameBasics, GetBasicChecksAndMates, GetSpecialMoves, GetArena,
                             GetTactics, GetAdvancedMates, GetDraws, GetStrategyAndEndings, GetLighthouse}) {
        AddLevel(map, build());
    }
    return map;
}

void LevelFactory::AddLevel(Levels& map, std::unique_ptr<Level> level) {
    if (!map.empty() && level->Name() != LEVEL_ARENA) {
        // The end of the chain is found by walking from the first level, because the last entry in
        // the list may be the arena. Tactics, added right after the arena, therefore gets Special
        // Moves as its `Previous`.
        Level* last = map.front().get();
        while (last->Next) last = last->Next;
        // The links are set before the move below, which leaves `level` null. They stay valid as
        // the list grows, since the levels themselves do not move in memory.
        last->Next = level.get();
        level->Previous = last;
    }
    map.push_back(std::move(level));
}

std::unique_ptr<Level> LevelFactory::GetPieceMoves() {
    using namespace PieceMovesSubLevelFactory;
    auto level = LevelOf(
        LEVEL1, FACTOR_PIECE_MOVES,
        {GetRookMoves, GetBishopMoves, GetQueenMoves, GetKingMoves, GetKnightMoves, GetPawnMoves, GetBoardSetup});
    level->Instructions = "LEVEL1_INSTRUCTIONS_TAKE_PIECES";
    // The youngest children cannot read the banner, so they are shown which piece to pick up.
    for (Puzzle* puzzle : level->GetPuzzles()) puzzle->Hint = HintType::Pointer;
    return level;
}

std::unique_ptr<Level> LevelFactory::GetGameBasics() {
    using namespace GameBasicsSubLevelFactory;
    auto level = LevelOf(LEVEL2, FACTOR_GAME_BASICS,
                         {GetScales, GetRookCaptures, GetBishopCaptures, GetQueenCaptures, GetKingCaptures,
                          GetKnightCaptures, GetPawnCaptures, GetCapturesSummary});
    level->Instructions = "LEVEL2_INSTRUCTIONS_WHAT_TO_TAKE";
    return level;
}

std::unique_ptr<Level> LevelFactory::GetBasicChecksAndMates() {
    using namespace BasicMatesSubLevelFactory;
    return LevelOf(LEVEL3, FACTOR_BASIC_CHECKS,
                   {GetChecks, GetChecksWithCapture, GetCheckDefense, GetRookMates, GetBishopMates, GetQueenMates,
                    GetKnightMates, GetPawnMates});
}

std::unique_ptr<Level> LevelFactory::GetSpecialMoves() {
    using namespace SpecialMovesSubLevelFactory;
    return LevelOf(LEVEL4, FACTOR_SPECIAL_MOVES,
                   {GetCastle, GetPromotion, GetPassedPawn, GetProtectingPawn, GetBlockDangerousPawnWithRook,
                    GetBlockDangerousPawnWithBishop, GetBlockDangerousPawnWithKnight, GetEnPassant});
}

// Adds no sub-levels, so `GetFirstSubLevel` gives null for this level.
std::unique_ptr<Level> LevelFactory::GetArena() {
    auto level = std::make_unique<Level>(LEVEL_ARENA, 0.0F);
    RiseWith(*level, {LEVEL1, LEVEL2, LEVEL3, LEVEL4});
    return level;
}

std::unique_ptr<Level> LevelFactory::GetTactics() {
    // The catalogue supplies a finished list here, which selects the `LevelOf` overload that takes
    // one.
    return LevelOf(LEVEL5, FACTOR_TACTICS, TacticsSubLevelFactory::GetSubLevels());
}

std::unique_ptr<Level> LevelFactory::GetAdvancedMates() {
    return LevelOf(LEVEL6, FACTOR_ADVANCED_MATES, AdvancedMatesSubLevelFactory::GetSubLevels());
}

std::unique_ptr<Level> LevelFactory::GetDraws() {
    return LevelOf(LEVEL7, FACTOR_DRAWS, DrawsSubLevelFactory::GetSubLevels());
}

std::unique_ptr<Level> LevelFactory::GetStrategyAndEndings() {
    return LevelOf(LEVEL8, FACTOR_STRATEGY, StrategyAndEndingPuzzlesFactory::GetSubLevels());
}

// Unlike the arena, this level has sub-levels of its own and a place in the chain, yet its
// building also rises with the four levels before it.
std::unique_ptr<Level> LevelFactory::GetLighthouse() {
    auto level = LevelOf(LEVEL9, FACTOR_LIGHTHOUSE, WorldChampionsPuzzleFactory::GetSubLevels());
    RiseWith(*level, {LEVEL5, LEVEL6, LEVEL7, LEVEL8});
    return level;
}

}  // namespace quillaby
