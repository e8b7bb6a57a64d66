/*
 * Converts between a language's id, its name and its two-letter code by searching the list of
 * supported languages.
 */
#include "core/settings/LanguageId.h"

#include <charconv>
#include <stdexcept>

namespace quillaby {

std::string NameOf(LanguageId language) {
    for (const Lang& lang : SUPPORTED_LANGUAGES) {
        if (lang.Language == language) return std::string(lang.Name);
    }
    return std::to_string(static_cast<int>(language));
}

LanguageId ParseLanguage(std::string_view name) {
    for (const Lang& lang : SUPPORTED_LANGUAGES) {
        if (lang.Name == name) return lang.Language;
    }
    // Reverses the numeric names of `NameOf`: id 5, which is not in the list, becomes "5" and
    // comes back as 5.
    int number = 0;
    const char* end = name.data() + name.size();
    const auto parsed = std::from_chars(name.data(), end, number);
    // Parsing "12x" succeeds with 12 but stops at the "x", so the end must be checked too.
    if (parsed.ec != std::errc() || parsed.ptr != end) {
        throw std::invalid_argument("There is no language called " + std::string(name));
    }
    return static_cast<LanguageId>(number);
}

std::optional<LanguageId> LanguageWithCode(std::string_view code) {
    for (const Lang& lang : SUPPORTED_LANGUAGES) {
        if (lang.Value == code) return lang.Language;
    }
    return std::nullopt;
}

}  // namespace quillaby
