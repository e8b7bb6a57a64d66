/*
 * Converts between FEN text and a position. Reading splits the text into fields and the first
 * field into ranks, and throws at the first part it cannot use, so no half-read position is
 * returned. Writing goes through the ranks in the same order, from the eighth down to the first.
 */
#include "chess/Fen.h"

#include <stdexcept>
#include <vector>

#include "chess/pieces/PieceFactory.h"

namespace ChessEngine {
namespace {

[[noreturn]] void RefuseFen(const std::string& reason) {
    throw std::invalid_argument("Unreadable FEN: " + reason);
}

/// The first `count` fields. Empty ones count, so two separators in a row make a field.
std::vector<std::string_view> LeadingFields(std::string_view text, std::string_view separators, std::size_t count) {
    std::vector<std::string_view> fields;
    // Stops at `count`, so the move counters after the fourth field are never looked at.
    while (fields.size() < count) {
        const auto end = text.find_first_of(separators);
        fields.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return fields;
}

// Digits only advance x, which relies on the placement starting out empty. In "3p4" x goes to 3,
// the pawn lands on file 3, and 4 more make 8. The rest of the row is ignored once x reaches 8.
void ReadRank(std::string_view row, int y, Placement& placement) {
    for (int x = 0; x < 8; row.remove_prefix(1)) {
        if (row.empty()) RefuseFen("rank " + std::to_string(y + 1) + " has fewer than eight squares");
        if (row[0] >= '1' && row[0] <= '8') {
            x += row[0] - '0';
            continue;
        }
        const auto piece = PieceFactory::getPiece(row.substr(0, 1));
        if (!piece) RefuseFen("rank " + std::to_string(y + 1) + " holds a character that names no piece");
        placement.Put({x++, y}, piece->letter);
    }
}

std::string WriteRank(const Placement& placement, int y) {
    std::string row;
    for (int x = 0; x < 8; ++x) {
        if (placement.IsOccupied({x, y})) {
            row += placement.At({x, y}).letter;
        } else if (x > 0 && !placement.IsOccupied({x - 1, y})) {
            // The square before was empty too, so the text ends in a digit that can be raised:
            // three empty squares turn "1" into "2" and then "3". A rank has eight squares, so one
            // digit is enough.
            ++row.back();
        } else {
            row += '1';
        }
    }
    return row;
}

}  // namespace

Fen Fen::Read(std::string_view text) {
    const auto fields = LeadingFields(text, " \t\n\v\f\r", 4);
    if (fields.size() < 4) RefuseFen("it has fewer than four fields");
    const auto rows = LeadingFields(fields[0], "/", 8);
    if (rows.size() < 8) RefuseFen("it has fewer than eight ranks");

    Fen fen;
    // The text starts with the eighth rank, so rows[0] belongs to y = 7.
    for (int y = 7; y >= 0; --y) ReadRank(rows[7 - y], y, fen.placement);
    fen.flags.SideToMove = fields[1] == "w" ? Color::White : Color::Black;
    fen.flags.Castle = fields[2];
    fen.flags.EnPassant = Squares::get(fields[3]);
    return fen;
}

std::string Fen::Write() const {
    std::string text = WritePlacement(placement);
    text += flags.SideToMove == Color::Black ? " b " : " w ";
    // Castle becomes empty when moves forfeit its last letter; a "-" that was read in is still
    // there and is written back.
    text += flags.Castle.empty() ? "-" : flags.Castle;
    text += ' ';
    text += flags.EnPassant ? flags.EnPassant->name() : "-";
    return text + " 0 1";
}

std::string Fen::WritePlacement(const Placement& placement) {
    std::string text = WriteRank(placement, 7);
    for (int y = 6; y >= 0; --y) text.append("/").append(WriteRank(placement, y));
    return text;
}

}  // namespace ChessEngine
