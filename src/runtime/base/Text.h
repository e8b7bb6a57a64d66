#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// Small operations on UTF-8 texts. Letter case and white space mean those of ASCII.
namespace quillaby::Text {

/// The code points of a text; each malformed byte becomes U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codePoints);

std::string Lower(std::string_view text);
std::string Upper(std::string_view text);
std::string Trim(std::string_view text);

/// The pieces between separators, empty ones included; never an empty list.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Replace(std::string_view text, std::string_view what, std::string_view with);

std::string Hex(std::string_view bytes);
std::string Base64(std::string_view bytes);

/// Throws `std::invalid_argument` when the text is not base64.
std::string FromBase64(std::string_view text);

}  // namespace quillaby::Text
