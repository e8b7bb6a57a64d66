/*
 * Plays the way from the language choice through the animated logo and the film to the city.
 * ChooseAndWatchTheLogo brings a launch to the moment when the film is due, and the tests then
 * look at the player or leave by Skip. What the launch depends on in game.host is set before that
 * helper runs, since it launches the game itself.
 */
#include "app/Localized.h"
#include "runtime/render/SpriteRenderer.h"
#include "support/GameTest.h"
#include "ui/sound/BackGroundMusicPlayer.h"
#include "ui/sound/VolumeManager.h"
#include "ui/video/VideoPlayerScript.h"

namespace quillaby {
namespace {

class StartupScreenTest : public GameTest {
protected:
    void ChooseAndWatchTheLogo(std::string_view code) {
        game.Launch("StartupScreen");
        game.Wait(1s);
        game.Tap(code);
        game.Wait(5.1s);
    }

    bool IsFilmPlaying() { return game.The<VideoPlayer>().IsPlaying(); }
};

TEST_F(StartupScreenTest, ALanguageBringsItsLogoThenTheFilmThenTheCityAndItsMusic) {
    game.Launch("StartupScreen");
    EXPECT_EQ(game.Object("en").Position().x, -4);
    EXPECT_EQ(game.Object("uk").Position().x, 4);
    EXPECT_TRUE(game.Find("en/Marker") && !game.Find("ru/Marker"));
    EXPECT_FALSE(game.CanTap("Wallet"));
    // Nothing may move on by itself: after 20 s the languages can still be tapped.
    game.Wait(20s);

    game.Tap("ru");
    EXPECT_FALSE(game.Find("Languages"));
    game.Wait(2.5s);
    EXPECT_TRUE(game.Sees("logo/Logo_Russian"));
    EXPECT_NEAR(game.Object("Logo").localScale.x, 0.5F, 0.02F);
    EXPECT_NEAR(game.Object("Logo").Get<SpriteRenderer>().color.a, 0.5F, 0.02F);

    // The change comes 2.5 s after the tap and starts the logo anew. At 2.5 + 4.9 = 7.4 s the film
    // is still not running, although 5.1 s are enough when the language stays the same.
    Localized::Instance().SetLanguage(LanguageId::Hebrew);  // as a login does
    game.Wait(4.9s);
    EXPECT_TRUE(game.Sees("logo/Logo_Hebrew"));
    EXPECT_FALSE(game.CanTap("Skip") || IsFilmPlaying());
    game.Wait(0.2s);
    EXPECT_TRUE(game.CanTap("Skip") && IsFilmPlaying());
    EXPECT_FALSE(game.Heard("backgroundMusic"));

    game.WaitForScene("Main", 16s);
    game.Wait(6s);
    EXPECT_TRUE(BackGroundMusicPlayer::Instance().IsPlaying());
}

TEST_F(StartupScreenTest, TheFilmSpeaksTheLanguageThatWasChosenAfterItHadLoaded) {
    struct Case {
        const char* code;
        int tracks;
        std::optional<int> played;
    };
    for (const Case& row : {Case{"en", 3, 0}, {"he", 3, 1}, {"ar", 3, 2}, {"uk", 3, 0}, {"ar", 1, 0}, {"ar", 2, {}}}) {
        game.host.media.videoTracks = row.tracks;
        // -1 is neither a track nor empty, so the last row passes only if the run itself wrote an
        // empty value. With three tracks Arabic gets track 2, with one it gets track 0.
        game.host.media.videoTrackPlayed = -1;
        ChooseAndWatchTheLogo(row.code);
        EXPECT_EQ(game.host.media.videoTrackPlayed, row.played) << row.code << " among " << row.tracks;
    }
}

TEST_F(StartupScreenTest, ASlowFilmStartsWhenItArrives) {
    game.host.media.videoLoad = Video::State::Loading;
    ChooseAndWatchTheLogo("en");
    EXPECT_TRUE(game.Find("Spinner"));
    game.host.media.videoLoad = Video::State::Ready;
    game.Step(3);
    EXPECT_TRUE(IsFilmPlaying());
    EXPECT_FALSE(game.Find("Spinner"));
}

TEST_F(StartupScreenTest, AFilmThatCannotBeLoadedIsReportedByADebugDeviceAndCanStillBeSkipped) {
    // The identifier and the debug setting get the same text, so that the load error goes out as a
    // request.
    game.host.device.info.identifier = game.host.device.settings["QUILLABY_DEBUG_DEVICES"] = "tablet";
    game.host.media.videoLoad = Video::State::Failed;
    ChooseAndWatchTheLogo("en");
    EXPECT_THAT(game.host.network.requests,
                testing::Contains(
                    testing::Field(&HttpRequest::body, testing::Optional(testing::HasSubstr("Failed to load clip")))));
    game.Tap("Skip");
    game.WaitForScene("Main", 1s);
    EXPECT_FALSE(game.Find("Spinner"));
}

TEST_F(StartupScreenTest, TheVideoScenePlaysAtOnceAtTheMasterVolume) {
    game.Launch("StartupScreen");
    // Muted before the Video scene starts, so the scene has to take the volume from the setting.
    VolumeManager::Instace().SetMasterSoundEnabled(false);
    game.Relaunch("Video");
    game.Step(3);
    EXPECT_TRUE(IsFilmPlaying());
    EXPECT_EQ(game.The<VideoPlayer>().volume, 0);
    game.Tap("Skip");
    game.WaitForScene("Main", 1s);
}

}  // namespace
}  // namespace quillaby
