/*
 * Turns keys into visible text for the current language. Setting a language reloads the dictionary
 * from its file, stores the choice in the game's settings and then tells the subscribers. Lookups
 * put in real line breaks and, for a right-to-left language, reverse the letters for display
 * unless told not to.
 */
#include "app/Localized.h"

#include <algorithm>

#include "app/Game.h"
#include "runtime/base/Text.h"
#include "runtime/host/Host.h"
#include "runtime/scene/Resources.h"

namespace quillaby {
namespace {

std::string WithLineBreaks(std::string_view value) {
    return Text::Replace(value, "\\n", "\n");
}

}  // namespace

Localized::Localized() : currentLanguage_(Game::Instance().GetGameData().Language) {
    loadDictionary(currentLanguage_);
}

void Localized::SetLanguage(LanguageId language) {
    const LanguageId previous = std::exchange(currentLanguage_, language);
    loadDictionary(language);
    Game::Instance().GetGameData().Language = language;
    // Dictionary and settings are both up to date before the event, so a subscriber that asks for
    // a text gets the new language.
    LanguageChanged.Raise(previous, language);
}

std::string Localized::getString(std::string_view key, bool reversed) const {
    const auto entry = translationMap_.find(key);
    if (entry == translationMap_.end()) return std::string(key);
    return reversed ? processValue(entry->second) : WithLineBreaks(entry->second);
}

std::string Localized::processValue(std::string_view text) const {
    // Breaks are put in before reversing, which would otherwise turn the backslash and the n round
    // and leave them unrecognised.
    return isRTL() ? reverse(WithLineBreaks(text)) : WithLineBreaks(text);
}

std::string Localized::reverse(std::string_view text) {
    std::u32string letters = Text::Decode(text);
    std::reverse(letters.begin(), letters.end());
    // Turns each digit run back: "ab12" is reversed to "21ba", then its run "21" becomes "12",
    // giving "12ba". The exchange moves run past the digits just handled, so the loop goes on from
    // there and ends.
    for (auto run = letters.begin(); (run = std::find_if(run, letters.end(), isDigit)) != letters.end();) {
        const auto end = std::find_if_not(run, letters.end(), isDigit);
        std::reverse(std::exchange(run, end), end);
    }
    return Text::Encode(letters);
}

bool Localized::isDigit(char32_t c) {
    return Host::Current().typography.IsDecimalDigit(c);
}

bool Localized::IsTextRTL(std::string_view text) {
    const std::u32string letters = Text::Decode(text);
    const Typography& typography = Host::Current().typography;
    return std::any_of(letters.begin(), letters.end(), [&](char32_t c) { return typography.IsOtherLetter(c); });
}

void Localized::loadDictionary(LanguageId language) {
    // Cleared first, so with a missing file getString falls back to the keys rather than to the
    // previous language's texts.
    translationMap_.clear();
    const auto file = Resources::ReadText(fmt::format("lang/{}.txt", NameOf(language)));
    if (!file) {
        Log::Error("There is no language file for {}", NameOf(language));
        return;
    }
    translationMap_ = ReadDictionary(*file, NameOf(language));
}

Localized::Dictionary Localized::ReadDictionary(std::string_view file, std::string_view language) {
    Dictionary dictionary;
    for (const std::string& untrimmed : Text::Split(file, '\n')) {
        const std::string line = Text::Trim(untrimmed);
        if (line.empty() || line.starts_with('#')) continue;
        const auto sides = Text::Split(line, '=');
        const std::string key = Text::Trim(sides[0]);
        if (!dictionary.emplace(key, sides.size() > 1 ? Text::Trim(sides[1]) : "").second) {
            Log::Warning("Key: {} already exists in translation map for: {}", key, language);
        }
    }
    return dictionary;
}

}  // namespace quillaby
