/*
 * Works the settings pages in the workshop and on the board, and checks the stored record, the
 * picture and the sound. ChangeEverything goes through the three pages from first to last, and
 * ExpectEverythingChanged reads the matching values from the game's record, so a change to one
 * needs a change to the other. Some tests end the game and launch it again, to tell what was saved
 * from what was merely shown.
 */
#include <set>

#include "app/Localized.h"
#include "board/captures/PieceCalculatorScript.h"
#include "menus/GrownUp.h"
#include "runtime/render/Label.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/SpriteRenderer.h"
#include "support/ChessPlayer.h"

namespace quillaby {
namespace {

using testing::ElementsAre;

class SettingsMenuTest : public testing::Test {
protected:
    Tested<GrownUp> game;

    bool Shows(const std::string& path) { return game.Find(path) != nullptr; }

    // A switch counts as off while its "Off" child can be found. The names come back in the order
    // of the list, not in that of the taps.
    std::vector<std::string> SwitchesShownOff() {
        std::vector<std::string> switches{"SOUND", "AMBIENT", "MUSIC"};
        std::erase_if(switches, [this](const std::string& name) { return !Shows(name + "/Off"); });
        return switches;
    }

    /// Leaves none of the three pages as it was, and ends on the last.
    void ChangeEverything() {
        game.Tap("TRACK_CARAVAN");
        // The slider's own position is its middle, which gives a music volume of 0.5 and, on the
        // last page, a reply speed of 1.5. The middle stays the same when Arabic, chosen in
        // between, reverses the sliders.
        game.Drag(game.Object("MUSIC_VOLUME/Handle"), game.Object("MUSIC_VOLUME").Position());
        game.Tap("AMBIENT");
        game.Tap("Languages/ar");
        game.Turn("ThemesTab");
        for (const char* theme : {"Egypt1", "Dark", "Metal", "Archs"}) game.Tap(theme);
        game.Turn("Right");
        game.Tap("SHOW_HINT/Band");
        game.Drag(game.Object("ReplySpeed/Handle"), game.Object("ReplySpeed").Position());
    }

    void ExpectEverythingChanged() {
        const GameData& record = game.Record();
        const ThemeSettings& theme = record.ThemeSettings;
        EXPECT_THAT((std::vector{theme.Pieces, theme.Squares, theme.Frame, theme.Background}),
                    ElementsAre("Egypt1", "Dark", "Metal", "Archs"));
        EXPECT_NEAR(record.SoundSettings.MusicVolume, 0.5F, 0.01F);
        EXPECT_FALSE(record.SoundSettings.AmbientEnabled);
        EXPECT_EQ(record.Language, LanguageId::Arabic);
        EXPECT_FALSE(record.AdvancedSettings.ShowHint);
        // Neither of these two was tapped, so they must still be on.
        EXPECT_TRUE(record.AdvancedSettings.ShowNextUnsolved && record.AdvancedSettings.ShowSuccessDialog);
        EXPECT_NEAR(record.MoveSpeed, 1.5F, 0.02F);
    }
};

TEST_F(SettingsMenuTest, ClosingTheWorkshopSavesEveryChoiceAndReturnsToTheCity) {
    game.Visit("Workshop");
    ChangeEverything();
    EXPECT_TRUE(game.host.media.Last("Caravan")->loop);
    game.Tap("Close");
    game.WaitForScene("Main");

    // Ends the game once the city is reached, so whatever the next launch shows must have been
    // saved by then.
    game.Kill();
    game.Visit("Workshop");
    ExpectEverythingChanged();
    EXPECT_TRUE(Shows("ar/Marker"));
    EXPECT_THAT(SwitchesShownOff(), ElementsAre("AMBIENT"));
    game.Turn("ThemesTab");
    for (const std::string theme : {"Egypt1", "Dark", "Metal", "Archs"}) EXPECT_TRUE(Shows(theme + "/Marker"));
    // One look from each of the four groups that was not chosen: a new choice must take the marker
    // off the old one.
    for (const std::string theme : {"Classic1", "Light", "Wooden", "Columns"}) EXPECT_FALSE(Shows(theme + "/Marker"));
}

TEST_F(SettingsMenuTest, ReloadingAndResettingShowAndSoundAtOnceAndKeepTheUser) {
    // Both buttons are held to the same values, because the changes have not yet been saved by
    // closing the page when either is tapped.
    for (const char* button : {"RELOAD_SETTINGS", "RESET_SETTINGS"}) {
        SCOPED_TRACE(button);
        game.Visit("Workshop");
        // Written straight into the record, to show that the buttons put back the settings without
        // replacing the player's data.
        game.Record().UserData.Username = "mira";
        ChangeEverything();
        game.Tap(button);
        // An English text straight after the tap, although ChangeEverything had switched to
        // Arabic. The volume, too, falls from 0.5 to 0.3 without a turn of the page.
        EXPECT_TRUE(game.Reads("More settings"));
        EXPECT_FALSE(game.Sees("ui/checkbox/unchecked"));
        EXPECT_FLOAT_EQ(game.host.media.Last("Caravan")->volume, 0.3F);
        game.Turn("Left");
        EXPECT_TRUE(Shows("Classic1/Marker") && Shows("Light/Marker"));
        game.Turn("Left");
        EXPECT_THAT(SwitchesShownOff(), testing::IsEmpty());

        game.Turn("Close");
        EXPECT_EQ(game.Record().MoveSpeed, 1);
        EXPECT_EQ(game.Record().UserData.Username, "mira");
        game.Quit();
    }
}

TEST_F(SettingsMenuTest, TheMasterSwitchSilencesTheOthersWithoutChangingThem) {
    game.Visit("Workshop");
    game.Tap("MUSIC");
    game.Tap("SOUND");
    // "AMBIENT" was never tapped, yet shows as off while the master switch is off. Switching that
    // on again leaves only "MUSIC" off, so each switch has kept its own value.
    EXPECT_THAT(SwitchesShownOff(), ElementsAre("SOUND", "AMBIENT", "MUSIC"));
    game.Tap("SOUND");
    EXPECT_THAT(SwitchesShownOff(), ElementsAre("MUSIC"));
}

TEST_F(SettingsMenuTest, ThePageChangesSidesWithTheLanguage) {
    game.Visit("Workshop");
    // Ukrainian comes last, after two languages written from right to left, so the page also has
    // to change back.
    for (const std::string code : {"he", "ar", "uk"}) {
        game.Tap("Languages/" + code);
        EXPECT_EQ(game.Object("SOUND").Position().x > 0, code != "uk") << code;
    }
}

TEST_F(SettingsMenuTest, SlidersGrowTowardsTheEndAtWhichALineOfTheLanguageEnds) {
    game.Visit("Workshop");
    for (const auto& [code, leftIsMost] : {std::pair{"en", false}, {"he", true}}) {
        game.Tap("Languages/" + std::string(code));
        // Measured after the language is chosen, since that moves the slider to the other side. In
        // English the left end gives 0 and the right end 1; in Hebrew it is the other way round.
        const Rect rail = game.Object("MUSIC_VOLUME/Rail").Get<Renderer>().Bounds();
        game.Drag(game.Object("MUSIC_VOLUME/Handle"), {rail.min.x, rail.Center().y});
        EXPECT_NEAR(game.Record().SoundSettings.MusicVolume, leftIsMost ? 1 : 0, 0.01F) << code;
        game.Drag(game.Object("MUSIC_VOLUME/Handle"), {rail.max.x, rail.Center().y});
        EXPECT_NEAR(game.Record().SoundSettings.MusicVolume, leftIsMost ? 0 : 1, 0.01F) << code;
    }
    game.Turn("OptionsTab");
    const Rect speed = game.Object("ReplySpeed/Rail").Get<Renderer>().Bounds();
    game.Drag(game.Object("ReplySpeed/Handle"), {speed.max.x, speed.Center().y});
    // The loop leaves the game in Hebrew, so the right end is the low one and gives 0.
    EXPECT_NEAR(game.Record().MoveSpeed, 0, 0.02F);
}

TEST_F(SettingsMenuTest, TheNamesOfTheLooksShareTheSizeAtWhichTheLongestFitsItsCard) {
    game.Visit("Workshop");
    game.Tap("Languages/ru");
    game.Turn("ThemesTab");
    std::set<float> sizes;
    // Gathers the fitted size of every name and leaves out the headings, whose style is 0.4 or
    // larger. A set with one element means that all the names share a size.
    for (const Label* label : game.Object("Panels").FindAllInChildren<Label>()) {
        if (label->style.size >= 0.4F) continue;  // a heading
        sizes.insert(label->FittedSize());
        EXPECT_LE(label->LocalBounds().Width(), label->style.box.x + 0.001F) << label->text;
    }
    EXPECT_EQ(sizes.size(), 1);
    // Without this check the test would also pass if every name fitted at full size and nothing
    // had to be matched.
    EXPECT_LT(*sizes.begin(), 0.3F) << "No name had to shrink";
}

TEST_F(SettingsMenuTest, TheScreenCanBeChosenExceptInABrowser) {
    game.Visit("Workshop");
    game.Turn("OptionsTab");
    EXPECT_TRUE(game.Reads("v" + game.host.device.info.appVersion));
    game.Tap("16:9");
    EXPECT_TRUE(game.host.window.fullScreen && game.host.window.size == Vec2(1920, 1080));

    game.Quit();
    // Changed between the two launches, so that the second game starts as one in a browser.
    game.host.device.info.platform = Platform::Web;
    game.Visit("Workshop");
    game.Turn("OptionsTab");
    EXPECT_FALSE(game.CanTap("16:9"));
}

TEST(SettingsOnTheBoard, ShowAtOnceLeaveTheGameAsItStandsAndSurviveARelaunch) {
    Tested<ChessPlayer> game;
    // Used twice, before the menu is closed and after the relaunch, so both looks are held to the
    // same pictures.
    const auto expectTheNewLook = [&game] {
        for (const char* picture : {"pieces/egypt/", "board/squares/dark/", "board/frame/metal", "background/archs"}) {
            EXPECT_THAT(game.Pictures(), testing::Contains(testing::HasSubstr(picture)));
        }
        // The strip under the board, hidden until a capture, is of the frame's material too.
        EXPECT_EQ(game.The<PieceCalculatorScript>().frame->Get<SpriteRenderer>().sprite.Path(), "board/balance/metal");
    };
    game.Launch("BoardScene");
    game.Play("Pe2e4");
    game.WaitForRest();
    // Taken at rest, when no piece is on its way, to be compared after the look has changed.
    const std::string position = game.DrawnBoard();
    // The first two taps lead to the page of looks and the other four choose one of each kind.
    for (const char* button : {"Settings", "ThemesTab", "Egypt1", "Dark", "Metal", "Archs"}) {
        game.Tap(button);
        game.Wait(0.7s);
    }
    expectTheNewLook();
    game.Tap("Close");
    game.Wait(1s);
    EXPECT_EQ(game.DrawnBoard(), position);
    game.Play("Ng1f3");
    game.WaitForRest();
    // The second move must alter the drawing, which shows that the game can go on and that the
    // comparison above would notice a moved piece.
    EXPECT_NE(game.DrawnBoard(), position);

    game.Kill();
    game.Launch("BoardScene");
    game.WaitForRest();
    expectTheNewLook();
}

}  // namespace
}  // namespace quillaby
