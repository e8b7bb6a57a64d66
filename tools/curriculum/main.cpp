/// Prints the curriculum, as the game builds it, in JSON, so that other programs can check or show its puzzles.

#include <iostream>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "puzzles/BoardSetupPuzzle.h"
#include "puzzles/ScalePuzzle.h"
#include "puzzles/levels/LevelFactory.h"
#include "runtime/base/PerRun.h"

namespace quillaby {
namespace {

using Record = nlohmann::ordered_json;

/// Adds every path from a node to a leaf, in tree order.
void AddLines(const Move& node, const std::string& before, Record& lines) {
    // The given node itself is not written, so the root adds nothing. If it leads to e4, and e4 to
    // the leaves e5 and c5, the lines are "e4 e5" and "e4 c5".
    for (const Move& move : node.GetNextMoves()) {
        const std::string line = before + move.GetMove();
        if (move.EndsLine()) lines.push_back(line);
        AddLines(move, line + " ", lines);
    }
}

std::string ArrowText(const ArrowDef& arrow) {
    const std::string squares = arrow.From + arrow.To;
    // An arrow from e2 to e4 becomes "e2e4:red" or "e2e4:yellow", and any other colour leaves the
    // bare squares.
    if (arrow.Color == ArrowDef::RED) return squares + ":red";
    return arrow.Color == ArrowDef::YELLOW ? squares + ":yellow" : squares;
}

Record Describe(const Puzzle& puzzle) {
    Record record{{"id", puzzle.Id}, {"coin", CoinName(puzzle.CoinType())}};
    // A balance puzzle is described by its pieces instead of a position, so it returns before the
    // board's fields and its side is fixed.
    if (const auto* scales = dynamic_cast<const ScalePuzzle*>(&puzzle)) {
        record.update({{"side", "b"}, {"pieces", scales->pieces}, {"available", scales->available}});
        return record;
    }
    // The second field of a FEN names the side to move, so the letter after the first space is "w"
    // or "b".
    record["side"] = puzzle.fen.substr(puzzle.fen.find(' ') + 1, 1);
    record["fen"] = puzzle.fen;
    // Made an array beforehand, so that a puzzle without arrows shows an empty list.
    record["arrows"] = Record::array();
    for (const ArrowDef& arrow : puzzle.GetArrows()) record["arrows"].push_back(ArrowText(arrow));
    if (const auto* setup = dynamic_cast<const BoardSetupPuzzle*>(&puzzle)) record["target"] = setup->GetSolutionFEN();
    // Without a solution the key "lines" is left out altogether. The first line pushed turns the
    // new null entry into an array.
    if (const Move* root = puzzle.GetSolution()) AddLines(*root, "", record["lines"]);
    return record;
}

Record Describe(const SubLevel& subLevel) {
    Record puzzles = Record::array();
    // Passed by reference, so the puzzle keeps its real type for the casts in the function above.
    for (const auto& puzzle : subLevel.GetPuzzles()) puzzles.push_back(Describe(*puzzle));
    return {{"name", subLevel.Name}, {"puzzles", puzzles}};
}

Record Describe(const Level& level) {
    Record subLevels = Record::array();
    for (const auto& subLevel : level.GetAllSubLevels()) subLevels.push_back(Describe(*subLevel));
    return {{"name", level.Name()}, {"sublevels", subLevels}};
}

}  // namespace
}  // namespace quillaby

int main(int argc, char** argv) {
    CLI::App app(
        "Prints every level, sub-level and puzzle as JSON. A solution comes as \"lines\", one for each leaf of its "
        "tree.");
    // Returns from main at once on a bad argument or a request for help.
    CLI11_PARSE(app, argc, argv);

    // Declared first and so destroyed last, after the levels' records have been printed.
    const quillaby::RunState run;
    auto levels = quillaby::Record::array();
    for (const auto& level : quillaby::LevelFactory::GetAllLevels()) levels.push_back(quillaby::Describe(*level));
    // Written only when every level has been described, so an exception on the way leaves no
    // half-finished JSON.
    std::cout << levels.dump(2) << '\n';
    return EXIT_SUCCESS;
}
