/*
 * Gives the board tests a game that can be launched on a made-up puzzle, on a free position or on
 * the plain scene. Launch() wraps the puzzle in a lesson and a level which the fixture owns, and
 * hands them to the game while it starts. The small readers below turn arrows, lit squares and
 * captured pieces into values that are easy to compare.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/Game.h"
#include "app/GameMode.h"
#include "board/captures/PieceInCase.h"
#include "puzzles/Puzzle.h"
#include "puzzles/levels/Level.h"
#include "puzzles/levels/SubLevel.h"
#include "runtime/scene/SceneObject.h"
#include "support/ChessPlayer.h"
#include "support/GameTest.h"

namespace quillaby {

/// The board scene, with puzzles that are made for the occasion.
class BoardSceneTest : public testing::Test {
protected:
    static constexpr const char* FIRST = "first";
    static constexpr const char* SECOND = "second";
    // Only the placement of the pieces, so that it can be compared with a drawn board. Launch()
    // adds the rest of the FEN.
    static constexpr const char* SECOND_BOARD = "8/8/8/8/8/8/p7/R7";

    /// A lesson of three: this puzzle, and two in which a rook takes a pawn.
    void Launch(std::unique_ptr<Puzzle> puzzle) {
        // Taken before the puzzle is moved into the lesson, which owns it from then on.
        first = puzzle.get();
        auto lesson = std::make_unique<SubLevel>("Occasion");
        lesson->AddPuzzle(std::move(puzzle));
        for (const char* id : {SECOND, "third"}) {
            lesson->AddPuzzle(std::make_unique<Puzzle>(id, std::string(SECOND_BOARD) + " w - - 0 1", "Ra1a2"));
        }
        // The running game may still point to the old level, and emplace() below destroys that
        // level, so the game has to end first.
        game.Kill();
        game.prepare = [&] {
            // Moves the lesson away, so this works for a single launch only.
            level.emplace("Occasions", 50).AddSubLevel(std::move(lesson));
            Game::Instance().CurrentLevel = &*level;
            Game::Instance().GameMode = GameMode::Solve;
        };
        game.Launch("BoardScene");
        // The lambda refers to the local lesson and must not outlive this call.
        game.prepare = {};
    }

    void Launch(std::string_view fen, std::string_view solution) {
        Launch(std::make_unique<Puzzle>(FIRST, fen, solution));
    }

    void LaunchFreePlay(std::string_view fen) {
        game.Launch("BoardScene");
        game.Board().NewGame(fen);
    }

    std::vector<std::string> Arrows() { return game.Board().squareManager->GetArrowStrings(); }

    /// The names of the squares that are lit, in one text.
    std::string LitSquares() {
        std::string names;
        for (const SceneObject* object : game.Board().squareManager->Object().Subtree()) {
            // The first two characters of such an object's name are the square, so "HL" after "e4"
            // adds "e4". The order is that of the subtree.
            if (object->name.ends_with("HL")) names += object->name.substr(0, 2);
        }
        return names;
    }

    int CountInCase(const std::string& shelf) { return game.Object(shelf).Get<PieceInCase>().Count(); }

    // Declared before the game and therefore destroyed after it, so the level outlives the game
    // that points to it.
    std::optional<Level> level;
    // Not owned. It is valid until the next launch replaces the level.
    Puzzle* first = nullptr;
    Tested<ChessPlayer> game;
};

}  // namespace quillaby
