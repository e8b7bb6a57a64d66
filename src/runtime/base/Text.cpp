/*
 * Converts between UTF-8 and code points, and offers byte-wise helpers for case, trimming,
 * splitting, joining, replacing, hex and base64. `Decode` and `Encode` share the table of sequence
 * lengths, and both base64 directions share one digit table and keep unfinished bits in a small
 * buffer between steps. The functions hold no state and return new strings.
 */
#include "runtime/base/Text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <stdexcept>

namespace quillaby::Text {
namespace {

constexpr std::string_view BASE64_DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

/// The smallest code point that needs two, three and four bytes.
constexpr std::array<char32_t, 3> LONGER_FROM{0x80, 0x800, 0x10000};

/// Removes the first code point from a text that is not empty.
char32_t TakeCodePoint(std::string_view& text) {
    constexpr char32_t REPLACEMENT = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text.front());
    // Just the lead byte goes for now. If the sequence proves bad, the bytes after it are examined
    // again on their own.
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    // The leading one bits give the sequence length: 0xE2 is 11100010, so two bytes follow. A
    // stray continuation byte has a single one bit, gives 0 and is refused below.
    const auto following = static_cast<std::size_t>(std::countl_one(lead) - 1);
    if (following < 1 || following > 3 || following > text.size()) return REPLACEMENT;
    // Keeps the payload of the lead byte: with two bytes following the mask is 0x0F, and 0xE2
    // leaves 2.
    char32_t point = lead & (0x3FU >> following);
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xC0) != 0x80) return REPLACEMENT;
        point = point << 6U | static_cast<char32_t>(byte & 0x3F);
    }
    const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
    // Refuses sequences longer than needed, such as 0xC0 0x80 for 0, along with surrogates and
    // values past the Unicode range.
    if (point < LONGER_FROM[following - 1] || point > 0x10FFFF || surrogate) return REPLACEMENT;
    text.remove_prefix(following);
    return point;
}

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& letter : result) {
        // Bytes of multi-byte characters lie outside both letter ranges and stay as they are.
        if (letter >= from && letter < from + 26) letter = static_cast<char>(letter - from + to);
    }
    return result;
}

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) codePoints += TakeCodePoint(text);
    return codePoints;
}

std::string Encode(std::u32string_view codePoints) {
    constexpr std::array<unsigned, 4> LEADS{0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t point : codePoints) {
        // Counts the limits that the point has reached. U+20AC has reached 0x80 and 0x800, so two
        // bytes follow and the result is E2 82 AC.
        auto following = static_cast<unsigned>(std::upper_bound(LONGER_FROM.begin(), LONGER_FROM.end(), point) -
                                               LONGER_FROM.begin());
        text += static_cast<char>(LEADS[following] | point >> 6 * following);
        while (following-- > 0) text += static_cast<char>(0x80U | (point >> 6 * following & 0x3FU));
    }
    return text;
}

std::string Lower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string Upper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

std::string Trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(BLANKS);
    // A text of blanks alone ends here, since `substr` would throw for this position.
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(BLANKS) - first + 1));
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (true) {
        const std::size_t end = text.find(separator);
        // Without a further separator `end` is npos and the piece is the whole rest, so "a," gives
        // "a" and an empty piece.
        pieces.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != &pieces.front()) text += separator;
        text += piece;
    }
    return text;
}

std::string Replace(std::string_view text, std::string_view what, std::string_view with) {
    std::string result;
    // An empty `what` would be found at 0 forever, so it leaves the text unchanged. Inserted text
    // is not searched again: "aaa" with "aa" replaced by "b" gives "ba".
    for (std::size_t at = text.find(what); !what.empty() && at != std::string_view::npos; at = text.find(what)) {
        result.append(text.substr(0, at)).append(with);
        text.remove_prefix(at + what.size());
    }
    return result.append(text);
}

std::string Hex(std::string_view bytes) {
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string text;
    // The masks also drop the sign bits that a negative char brings along.
    for (const char byte : bytes) text += {DIGITS[byte >> 4 & 0xF], DIGITS[byte & 0xF]};
    return text;
}

std::string Base64(std::string_view bytes) {
    std::string text;
    std::uint32_t bits = 0;
    unsigned count = 0;
    for (const char byte : bytes) {
        bits = bits << 8U | static_cast<unsigned char>(byte);
        // `count` is the number of low bits in `bits` not yet written; older bits above them are
        // masked off.
        for (count += 8; count >= 6; count -= 6) text += BASE64_DIGITS[bits >> (count - 6) & 0x3FU];
    }
    // Fills the last digit with zero bits. "M" is 01001101: it gives T for 010011, then Q for
    // 010000, and padding makes it "TQ==".
    if (count > 0) text += BASE64_DIGITS[bits << (6 - count) & 0x3FU];
    return text.append((4 - text.size() % 4) % 4, '=');
}

std::string FromBase64(std::string_view text) {
    std::string bytes;
    std::uint32_t bits = 0;
    unsigned count = 0;
    // For a text of padding alone, npos + 1 wraps to 0 and nothing is decoded.
    for (const char digit : text.substr(0, text.find_last_not_of('=') + 1)) {
        const std::size_t value = BASE64_DIGITS.find(digit);
        if (value == std::string_view::npos) throw std::invalid_argument("The text is not base64");
        bits = bits << 6U | static_cast<std::uint32_t>(value);
        count += 6;
        // Bits short of a full byte at the end are dropped: "TQ" carries 12 bits and gives one
        // byte.
        if (count < 8) continue;
        count -= 8;
        bytes += static_cast<char>(bits >> count);
    }
    return bytes;
}

}  // namespace quillaby::Text
