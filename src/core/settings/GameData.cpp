/*
 * Maps the player's settings to named JSON fields and picks a starting language from the device
 * or, on the web, from the page address. Each settings type lists its own fields, and GameData
 * lists those types in turn, so one call to its Fields covers the whole tree.
 */
#include "core/settings/GameData.h"

#include <algorithm>

#include "core/PlatformUtils.h"
#include "core/utilities/NumberUtils.h"
#include "runtime/base/Json.h"
#include "runtime/base/Text.h"
#include "runtime/host/Host.h"

namespace quillaby {

// The keys are spelled out apart from the members: renaming a member leaves the stored name alone,
// while changing a key loses touch with data saved under the old one.
void ThemeSettings::Fields(JsonFields& field) {
    field("Background", Background);
    field("Frame", Frame);
    field("Pieces", Pieces);
    field("Squares", Squares);
    field("IsInitialized", IsInitialized);
}

SoundSettings& SoundSettings::Round() {
    // Works through pointers, so the three volumes are changed in place. Returning the object
    // itself lets calls be chained.
    for (float* volume : {&MusicVolume, &SoundVolume, &AmbientVolume}) *volume = NumberUtils::Round(*volume, 2);
    return *this;
}

void SoundSettings::Fields(JsonFields& field) {
    field("MusicVolume", MusicVolume);
    field("SoundVolume", SoundVolume);
    field("AmbientVolume", AmbientVolume);
    field("SoundEnabled", SoundEnabled);
    field("MusicEnabled", MusicEnabled);
    field("AmbientEnabled", AmbientEnabled);
    field("IsInitialized", IsInitialized);
}

void UserData::Fields(JsonFields& field) {
    field("Name", Name);
    field("Username", Username);
}

bool HelperSettings::IsAlreadyShown(std::string_view key) const {
    return std::find(alreadyShown.begin(), alreadyShown.end(), key) != alreadyShown.end();
}

void HelperSettings::MarkShown(std::string_view key) {
    // Keeps each key once, in the order of first showing, however often it is marked.
    if (!IsAlreadyShown(key)) alreadyShown.emplace_back(key);
}

void HelperSettings::Fields(JsonFields& field) {
    field("alreadyShown", alreadyShown);
}

void AdvancedSettings::Fields(JsonFields& field) {
    field("ShowSuccessDialog", ShowSuccessDialog);
    field("ShowNextUnsolved", ShowNextUnsolved);
    field("ShowHint", ShowHint);
}

void NetworkUsageSettings::Fields(JsonFields& field) {
    field("userAsked", userAsked);
    field("useWifi", useWifi);
    field("useCellular", useCellular);
}

LanguageId GameData::GetDefaultLanguage() {
    const std::string& code = Host::Current().device.Info().systemLanguage;
    const auto language = LanguageWithCode(code);
    if (language) Log::Debug("Language {} is supported, returning it", code);
    // A system language that the game does not support falls back to English.
    return language.value_or(LanguageId::English);
}

std::optional<std::string> GameData::GetLanguageFromURL() {
    if (!PlatformUtils::IsWebGL()) return std::nullopt;
    const std::string& address = Host::Current().device.Info().pageAddress;
    Log::Debug("URL: {}", address);
    const auto pieces = Text::Split(address, '?');
    // An address without a question mark has a single piece, and so no parameters.
    if (pieces.size() < 2) return std::nullopt;
    for (const std::string& parameter : Text::Split(pieces[1], '&')) {
        // The parameter is lowered before it is split, so both name and value ignore letter case:
        // "?id=7&Lang=EN" passes over "id" and returns "en".
        const auto sides = Text::Split(Text::Lower(parameter), '=');
        if (sides.size() < 2 || sides[0] != "lang") continue;
        // Only the length is checked here, not whether the language exists. A code of another
        // length does not end the search, so a later "lang" can still be taken.
        if (std::string code = Text::Trim(sides[1]); code.size() == 2) return code;
    }
    return std::nullopt;
}

LanguageId GameData::GetLanguageFromURLOrDefault(LanguageId defaultLanguage) {
    const std::string code = GetLanguageFromURL().value_or("");
    const auto language = LanguageWithCode(code);
    if (language) Log::Debug("Setting language by query param {}", code);
    // A two-letter code that matches no supported language also ends in the caller's default.
    return language.value_or(defaultLanguage);
}

GameData& GameData::Round() {
    // Of all the settings only the sound volumes are rounded; the move speed keeps its exact
    // value.
    SoundSettings.Round();
    return *this;
}

void GameData::Fields(JsonFields& field) {
    field("MoveSpeed", MoveSpeed);
    field("ThemeSettings", ThemeSettings);
    field("SoundSettings", SoundSettings);
    field("UserData", UserData);
    field("HelperSettings", HelperSettings);
    field("AdvancedSettings", AdvancedSettings);
    field("Language", Language);
    field("IsLanguageSetByUser", IsLanguageSetByUser);
    field("NetworkSettings", NetworkSettings);
}

}  // namespace quillaby
