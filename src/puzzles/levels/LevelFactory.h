#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "puzzles/levels/Level.h"

namespace quillaby {

/// The curriculum: built when a run first asks for it, and the same objects from then on.
class LevelFactory {
public:
    using Levels = std::vector<std::unique_ptr<Level>>;
    using PuzzlesById = std::map<std::string, Puzzle*, std::less<>>;

    static constexpr const char* LEVEL1 = "Piece Moves";
    static constexpr const char* LEVEL2 = "Game Basics";
    static constexpr const char* LEVEL3 = "Basic Checks And Mates";
    static constexpr const char* LEVEL4 = "Special Moves";
    static constexpr const char* LEVEL5 = "Tactics";
    static constexpr const char* LEVEL6 = "Advanced Mates";
    static constexpr const char* LEVEL7 = "Draws";
    static constexpr const char* LEVEL8 = "Strategy And Endgames";
    static constexpr const char* LEVEL9 = "Bonus";
    static constexpr const char* LEVEL_ARENA = "Arena";

    static constexpr float FACTOR_PIECE_MOVES = 10;
    static constexpr float FACTOR_GAME_BASICS = 20;
    static constexpr float FACTOR_BASIC_CHECKS = 30;
    static constexpr float FACTOR_SPECIAL_MOVES = 40;
    static constexpr float FACTOR_TACTICS = 50;
    static constexpr float FACTOR_ADVANCED_MATES = 60;
    static constexpr float FACTOR_DRAWS = 70;
    static constexpr float FACTOR_STRATEGY = 80;
    static constexpr float FACTOR_LIGHTHOUSE = 90;

    /// The nine levels of the course in their order, with the arena after the fourth.
    static const Levels& GetAllLevels();
    static std::vector<Level*> GetLevels(const std::function<bool(const Level&)>& filter);
    /// Null when no level has exactly that name.
    static Level* GetLevel(std::string_view name);

    static Level& GetFirstLevel() { return *GetAllLevels().front(); }
    /// Null for a level without sub-levels.
    static SubLevel* GetFirstSubLevel(const Level& level);

    /// Of two puzzles with one id, the map holds the later.
    static PuzzlesById GetPuzzlesMap();
    static PuzzlesById GetPuzzlesMap(const PuzzleFilter& filter);

    /// A fresh curriculum, apart from the run's own.
    static Levels BuildDictionary();

private:
    struct Curriculum {
        Levels levelsMap = BuildDictionary();
    };

    /// Appends a level and, unless it is the arena, chains it to the end of the course.
    static void AddLevel(Levels& map, std::unique_ptr<Level> level);

    static std::unique_ptr<Level> GetPieceMoves();
    static std::unique_ptr<Level> GetGameBasics();
    static std::unique_ptr<Level> GetBasicChecksAndMates();
    static std::unique_ptr<Level> GetSpecialMoves();
    static std::unique_ptr<Level> GetArena();
    static std::unique_ptr<Level> GetTactics();
    static std::unique_ptr<Level> GetAdvancedMates();
    static std::unique_ptr<Level> GetDraws();
    static std::unique_ptr<Level> GetStrategyAndEndings();
    static std::unique_ptr<Level> GetLighthouse();
};

}  // namespace quillaby
