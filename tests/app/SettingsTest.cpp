/*
 * Checks how the settings are read at launch, repaired, replaced and written back. LaunchFrom
 * stores a text under the game's own key before it launches, and returns a reference to the live
 * settings. What a test changes on the device must therefore be set before that call, while later
 * loads can be seen through the same reference.
 */
#include "app/Game.h"
#include "app/Localized.h"
#include "core/BuildInfo.h"
#include "core/settings/Deployment.h"
#include "runtime/base/Json.h"
#include "support/GameTest.h"

namespace quillaby {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SettingsTest : public GameTest {
protected:
    GameData& LaunchFrom(const std::string& stored) {
        game.host.preferences.stored[Game::GAME_DATA] = stored;
        game.LaunchWith([](SceneObject&) {});
        return Game::Instance().GetGameData();
    }
};

TEST_F(SettingsTest, AreStoredInTheFormThatTheBackendKnows) {
    game.host.device.info.systemLanguage = "he";
    GameData& settings = LaunchFrom("");
    // Chosen to show the rounding to two decimals: 0.125 is stored as 0.13.
    settings.SoundSettings.SoundVolume = 0.125F;
    settings.HelperSettings.MarkShown("CITY_Hebrew");
    // The repeated mark must not appear twice in the stored list.
    settings.HelperSettings.MarkShown("CITY_Hebrew");
    Game::Instance().SaveGameData();
    EXPECT_EQ(game.host.preferences.stored["GAME_DATA"],
              R"({"MoveSpeed":1.0,"ThemeSettings":{"Background":"Columns","Frame":"Wooden","Pieces":"Classic1",)"
              R"("Squares":"Light","IsInitialized":true},"SoundSettings":{"MusicVolume":0.3,"SoundVolume":0.13,)"
              R"("AmbientVolume":0.35,"SoundEnabled":true,"MusicEnabled":true,"AmbientEnabled":true,)"
              R"("IsInitialized":true},"UserData":{"Name":"","Username":""},"HelperSettings":{"alreadyShown":)"
              R"(["CITY_Hebrew"]},"AdvancedSettings":{"ShowSuccessDialog":true,"ShowNextUnsolved":true,)"
              R"("ShowHint":true},"Language":17,"IsLanguageSetByUser":false,"NetworkSettings":{"userAsked":false,)"
              R"("useWifi":true,"useCellular":false}})");
}

TEST_F(SettingsTest, AnUninitialisedThemeIsRepairedFromTheStoreButNotFromTheBackend) {
    // The stored theme says that it is not initialised, so its Metal frame gives way to the
    // default Wooden, while the speed beside it is kept. With false as the second argument, the
    // same text keeps Metal.
    const std::string text = R"({"MoveSpeed":2,"ThemeSettings":{"Frame":"Metal","IsInitialized":false}})";
    const GameData& settings = LaunchFrom(text);
    EXPECT_EQ(settings.MoveSpeed, 2);
    EXPECT_EQ(settings.ThemeSettings.Frame, "Wooden");
    Game::Instance().LoadGameData(text, false);
    EXPECT_EQ(settings.ThemeSettings.Frame, "Metal");
}

TEST_F(SettingsTest, ADamagedTextIsReportedAndAppliesNothing) {
    // This text is valid JSON with a language of the wrong type. The speed before it must not be
    // applied either, so it stays at its default of 1. The second text breaks off and fails in the
    // parser; each leaves one error, in this order.
    const GameData& settings = LaunchFrom(R"({"MoveSpeed":3,"Language":"Hebrew"})");
    EXPECT_EQ(settings.MoveSpeed, 1);
    Game::Instance().LoadGameData(R"({"MoveSpeed":4,)", true);
    EXPECT_EQ(settings.MoveSpeed, 1);
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("Language should be"), HasSubstr("not JSON")));
}

TEST_F(SettingsTest, AReferenceIntoThemOutlivesEveryReplacement) {
    // Taken before the reset and both reloads. The "b" marked through it must land beside the "a"
    // loaded later, which shows that the settings are replaced in place.
    HelperSettings& narration = LaunchFrom("").HelperSettings;
    Game::Instance().ResetToDefaults();
    Game::Instance().GetGameData(true);
    Game::Instance().LoadGameData(R"({"HelperSettings":{"alreadyShown":["a"]},"Language":30})", true);
    narration.MarkShown("b");
    EXPECT_THAT(Game::Instance().GetGameData().HelperSettings.alreadyShown, ElementsAre("a", "b"));
    EXPECT_EQ(Localized::Instance().getCurrentLanguage(), LanguageId::Russian);
}

TEST_F(SettingsTest, OnTheWebThePagesFirstTwoLetterLanguageWins) {
    // The stored language, 38, is Ukrainian, so that answer means the page's address was not
    // followed. The key and its value may be in any letter case, and spaces around the value are
    // dropped. "english" is passed over because it has more than two letters, but "fr" ends the
    // search although it gives no language, so the "ru" after it is not tried. A query without its
    // question mark, or a platform other than the web, does not count.
    const struct {
        Platform platform;
        const char* query;
        LanguageId language;
    } cases[] = {
        {Platform::Web, "?LANG=RU", LanguageId::Russian},
        {Platform::Web, "?a=1&lang=english&lang= he ", LanguageId::Hebrew},
        {Platform::Web, "?lang=fr&lang=ru", LanguageId::Ukrainian},
        {Platform::Web, "&lang=ru", LanguageId::Ukrainian},
        {Platform::Android, "?lang=ru", LanguageId::Ukrainian},
    };
    for (const auto& [platform, query, language] : cases) {
        game.host.device.info.platform = platform;
        game.host.device.info.pageAddress = std::string("https://example.invalid/") + query;
        EXPECT_EQ(LaunchFrom(R"({"Language":38})").Language, language) << query;
    }
}

TEST_F(SettingsTest, ASigningValueOfTheWrongLengthStopsTheStart) {
    game.host.device.settings["QUILLABY_SIGNING_IV"] = "short";
    // The exception comes out of the launch itself, so the launch is wrapped in a callable for the
    // matcher.
    EXPECT_THAT([this] { LaunchFrom(""); },
                testing::ThrowsMessage<std::invalid_argument>(HasSubstr("QUILLABY_SIGNING_IV")));
}

TEST_F(SettingsTest, TheBuildNumberIsFoundInAnyLetterCase) {
    // The name also appears here as a value, which must not be taken for the key.
    game.host.assets.replaced["buildInfo/manifest.json"] = R"({"name": "buildNumber", "BUILDNUMBER" : "42"})";
    LaunchFrom("");
    EXPECT_EQ(BuildInfo::GetBuildNumber(), "42");
}

}  // namespace
}  // namespace quillaby
