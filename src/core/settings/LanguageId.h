#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quillaby {

/// Stored and sent as its number.
enum class LanguageId { Arabic = 1, English = 10, Hebrew = 17, Russian = 30, Ukrainian = 38 };

struct Lang {
    LanguageId Language;
    std::string_view Value;  ///< The two-letter code.
    std::string_view Name;   ///< What resource paths and asset-pack labels are made of.
};

constexpr std::array<Lang, 5> SUPPORTED_LANGUAGES{{
    {LanguageId::English, "en", "English"},
    {LanguageId::Hebrew, "he", "Hebrew"},
    {LanguageId::Arabic, "ar", "Arabic"},
    {LanguageId::Russian, "ru", "Russian"},
    {LanguageId::Ukrainian, "uk", "Ukrainian"},
}};

/// A number that is no language's is its own name.
std::string NameOf(LanguageId language);

/// The reverse of `NameOf`. Throws `std::invalid_argument` for any other text.
LanguageId ParseLanguage(std::string_view name);

std::optional<LanguageId> LanguageWithCode(std::string_view code);

}  // namespace quillaby
