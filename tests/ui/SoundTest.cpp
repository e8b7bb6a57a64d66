/*
 * Tests volumes, switches and the succession of music tracks by looking at what the headless media
 * host was told to play. Sounds go through SoundManager and music through BackGroundMusicPlayer,
 * while VolumeManager changes both, including what is already playing. Every test starts from an
 * empty launched scene.
 */
#include "support/GameTest.h"
#include "ui/sound/BackGroundMusicPlayer.h"
#include "ui/sound/SoundManager.h"
#include "ui/sound/VolumeManager.h"

namespace quillaby {
namespace {

class SoundTest : public GameTest {
protected:
    void SetUp() override {
        game.LaunchWith([](SceneObject&) {});
    }

    const HeadlessMedia::Playing& Last(std::string_view clip) const {
        const auto* playing = game.host.media.Last(clip);
        // Fails the test with the clip's name instead of following a null pointer.
        if (!playing) throw PlayerStuck(fmt::format("{} has not been played", clip));
        return *playing;
    }
};

TEST_F(SoundTest, EachKindPlaysAtTheMasterVolumeTimesItsOwn) {
    VolumeManager& volumes = VolumeManager::Instace();
    SoundManager::Play(Sound::Check);
    SoundManager::Play(BackgroundSound::Temple, true);
    BackGroundMusicPlayer::Instance().Play(1, false);
    volumes.SetMasterVolume(0.5F);
    volumes.SetAmbientVolume(0.4F);
    SoundManager::Play(Sound::Mate);

    // Check began at full volume and keeps 1, while Mate begins after the change and gets 0.5.
    // Temple is already playing and is turned down to 0.5 * 0.4 = 0.2; the music's 0.15 means a
    // share of 0.3 of its own.
    EXPECT_FLOAT_EQ(Last("Check").volume, 1);
    EXPECT_FLOAT_EQ(Last("Mate").volume, 0.5F);
    EXPECT_FLOAT_EQ(Last("Temple").volume, 0.2F);
    EXPECT_FLOAT_EQ(Last("Caravan").volume, 0.15F);
    EXPECT_FALSE(Last("Check").stopped);
}

TEST_F(SoundTest, TheMasterSwitchSilencesAllAndResumesOnlyWhatIsSwitchedOn) {
    VolumeManager& volumes = VolumeManager::Instace();
    SoundManager::Play(BackgroundSound::Temple, true);
    BackGroundMusicPlayer::Instance().Play(1, false);
    volumes.SetMasterSoundEnabled(false);
    // A sound asked for while the master switch is off is dropped, whereas running ones are
    // paused.
    SoundManager::Play(Sound::Check);
    EXPECT_FALSE(game.Heard("Check"));
    EXPECT_TRUE(Last("Temple").paused && Last("Caravan").paused);

    // Switched off while all is silent, so that the master switch has one kind to resume and one
    // to leave paused.
    volumes.SetMusicEnabled(false);
    volumes.SetMasterSoundEnabled(true);
    game.Wait(20s);
    EXPECT_FALSE(Last("Temple").paused);
    EXPECT_TRUE(Last("backgroundMusic").paused);
}

TEST_F(SoundTest, TheFirstTrackFollowsTheLastButOnlyWithTheFocusAndNotWhileHeld) {
    BackGroundMusicPlayer& music = BackGroundMusicPlayer::Instance();
    music.Play(2, false);
    game.host.window.focus = false;
    // Long enough for the track to end and a successor to start, if the missing focus did not
    // prevent it.
    game.Wait(Player::Duration(music.clips[2].Length()) + 20s);
    EXPECT_FALSE(music.IsPlaying());

    music.Pause();
    game.host.window.focus = true;
    // Neither the returning focus nor a reapplied volume may lift an explicit pause; only Continue
    // does.
    VolumeManager::Instace().Reapply();
    game.Wait(20s);
    EXPECT_FALSE(music.IsPlaying());

    music.Continue();
    game.Wait(5s);
    // Track 2 is the last, so the succession wraps round to index 0.
    EXPECT_EQ(Last("backgroundMusic").clip, music.clips[0].Path());
}

}  // namespace
}  // namespace quillaby
