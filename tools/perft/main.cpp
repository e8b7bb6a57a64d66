/// Counts the move paths from a position, to compare the rules engine with published counts or another program.

#include <iostream>

#include <CLI/CLI.hpp>

#include "chess/Perft.h"

namespace {

/// The count below each first move comes first: following the one that differs leads to a fault.
void PrintPaths(const ChessEngine::Board& board, int depth) {
    if (depth == 0) {
        std::cout << "1\n";
        return;
    }
    std::uint64_t total = 0;
    for (const auto& move : ChessEngine::DistinctMoves(board)) {
        const auto paths = ChessEngine::Perft(board.Clone().move(move), depth - 1);
        std::cout << move << ": " << paths << '\n';
        total += paths;
    }
    std::cout << total << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    std::string fen;
    int depth = 0;
    CLI::App app("Prints the number of move paths after each first move and, on the last line, their total.");
    app.add_option("FEN", fen, "The position, in quotes")->required();
    app.add_option("DEPTH", depth, "The length of the paths, in plies")->required()->check(CLI::Range(0, 64));
    CLI11_PARSE(app, argc, argv);

    try {
        PrintPaths(ChessEngine::Board(fen), depth);
    } catch (const std::invalid_argument& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
