#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings/LanguageId.h"

namespace quillaby {

class JsonFields;

struct ThemeSettings {
    std::string Background;
    std::string Frame;
    std::string Pieces;
    std::string Squares;
    bool IsInitialized = false;

    static ThemeSettings GetDefault() { return {"Columns", "Wooden", "Classic1", "Light", true}; }
    void Fields(JsonFields& field);
};

struct SoundSettings {
    float MusicVolume = 0;
    float SoundVolume = 0;  ///< The master volume.
    float AmbientVolume = 0;
    bool SoundEnabled = true;  ///< The master switch.
    bool MusicEnabled = true;
    bool AmbientEnabled = true;
    bool IsInitialized = false;

    static SoundSettings GetDefault() { return {0.3F, 1, 0.35F, true, true, true, true}; }
    SoundSettings& Round();
    void Fields(JsonFields& field);
};

struct UserData {
    std::string Name;
    std::string Username;

    void Fields(JsonFields& field);
};

struct HelperSettings {
    /// The narration scripts that have been played, each with its language.
    std::vector<std::string> alreadyShown;

    bool IsAlreadyShown(std::string_view key) const;
    void MarkShown(std::string_view key);
    void Fields(JsonFields& field);
};

struct AdvancedSettings {
    bool ShowSuccessDialog = true;
    bool ShowNextUnsolved = true;
    bool ShowHint = true;

    void Fields(JsonFields& field);
};

struct NetworkUsageSettings {
    bool userAsked = false;
    bool useWifi = true;
    bool useCellular = false;

    void Fields(JsonFields& field);
};

/// The user's settings, as they are stored on the device and mirrored to the backend.
struct GameData {
    float MoveSpeed = 1;  ///< Seconds before the computer replies.
    quillaby::ThemeSettings ThemeSettings = quillaby::ThemeSettings::GetDefault();
    quillaby::SoundSettings SoundSettings = quillaby::SoundSettings::GetDefault();
    quillaby::UserData UserData;
    quillaby::HelperSettings HelperSettings;
    quillaby::AdvancedSettings AdvancedSettings;
    LanguageId Language = LanguageId::English;
    bool IsLanguageSetByUser = false;
    NetworkUsageSettings NetworkSettings;

    /// The defaults, in the device's language when the game speaks it.
    static GameData getDefault() { return {.Language = GetDefaultLanguage()}; }
    static LanguageId GetDefaultLanguage();

    /// The first two-letter "lang" parameter of the web page's address.
    static std::optional<std::string> GetLanguageFromURL();
    static LanguageId GetLanguageFromURLOrDefault(LanguageId defaultLanguage);

    GameData& Round();
    quillaby::AdvancedSettings& GetAdvancedSettings() { return AdvancedSettings; }
    void Fields(JsonFields& field);
};

}  // namespace quillaby
