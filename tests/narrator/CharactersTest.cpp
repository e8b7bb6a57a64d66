/*
 * Watches the puppets frame by frame through the names of the sprites on view. MeetTheKing
 * launches a scene with the king in it, and his CharacterScript then drives mouth, hand and the
 * StoppedTalking event. The last test moves king and queen together through the developer's panel.
 */
#include "narrator/characters/Eyes.h"
#include "runtime/render/SpriteRenderer.h"
#include "scenes/narrator/Puppet.h"
#include "support/GameTest.h"
#include "ui/sound/VolumeManager.h"

namespace quillaby {
namespace {

class CharactersTest : public GameTest {
protected:
    CharacterScript& MeetTheKing() {
        game.LaunchWith([](SceneObject& scene) { AddPuppet(scene, "king", {0, -3}); });
        return game.The<CharacterScript>();
    }
};

TEST_F(CharactersTest, AMutedSpeakerMovesHisMouthAndHandAndStillTellsWhenHeHasFinished) {
    CharacterScript& king = MeetTheKing();
    int stops = 0;
    king.StoppedTalking.Subscribe(king, [&stops] { ++stops; });
    VolumeManager::Instace().SetMasterSoundEnabled(false);
    const AudioClip line = "Sounds/Narration/CITY/English/Male/CITY_01";
    king.Speak(line);
    EXPECT_EQ(game.host.media.Last("CITY_01")->volume, 0);
    EXPECT_FALSE(game.Sees("narrator/king/hand_down"));

    // Each shape lasts ten frames: one step reaches its first frame and nine more its last. The
    // seventh entry shows that six shapes make up the cycle, which begins again at "a".
    for (const std::string shape : {"a", "e", "o", "open", "u", "closed", "a"}) {
        game.Step();
        EXPECT_TRUE(game.Sees("narrator/king/mouth_" + shape));
        game.Step(9);
        EXPECT_TRUE(game.Sees("narrator/king/mouth_" + shape));
    }
    VolumeManager::Instace().SetMasterSoundEnabled(true);
    EXPECT_EQ(game.host.media.Last("CITY_01")->volume, 1);

    EXPECT_EQ(stops, 0);
    // 70 frames of the line have gone by already, so a wait of its full length passes the end.
    game.Wait(Player::Duration(line.Length()));
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(game.Sees("narrator/king/mouth_smile") && game.Sees("narrator/king/hand_down"));
}

TEST_F(CharactersTest, WithoutARecordingHeTalksUntilStoppedAndRestsHisHandAsLowAsHeCan) {
    CharacterScript& king = MeetTheKing();
    king.SetHandDown(false);
    // With no lowered hand to show, the middle one is the lowest left to rest in.
    king.handDown = nullptr;
    king.Speak({});
    game.Wait(5s);
    EXPECT_TRUE(king.IsTalking());
    king.DontSpeak();
    EXPECT_TRUE(game.Sees("narrator/king/hand_middle"));
}

TEST_F(CharactersTest, EyesShutForAMomentEveryFewSeconds) {
    MeetTheKing();
    int shutFrames = 0;
    // Two intervals and ten spare frames hold six shut frames, three for each interval.
    for (int frame = 0; frame < 2 * Eyes::BLINK_INTERVAL + 10; ++frame) {
        game.Step();
        const bool shut = game.Sees("narrator/king/eyes_closed");
        ASSERT_NE(game.Sees("narrator/king/pupils"), shut);
        shutFrames += shut ? 1 : 0;
    }
    EXPECT_EQ(shutFrames, 6);
}

TEST_F(CharactersTest, TheDevelopersPanelMovesBothAndTakesThemAway) {
    game.host.device.info.developer = game.meetsNarrators = true;
    game.Launch("Narrators");
    game.Tap("Characters");
    game.Wait(10s);
    game.Tap("Hand up");
    EXPECT_TRUE(game.Sees("narrator/king/hand_up") && game.Sees("narrator/queen/hand_up"));

    game.Tap("Head");
    game.Wait(1.25s);
    EXPECT_NEAR(game.Object("queen/body/head").localRotation, 0, 0.01F);
    // Absolute values are added so that turns in opposite directions cannot cancel out.
    EXPECT_GT(
        std::abs(game.Object("queen/body/hand_up").localRotation) + std::abs(game.Object("queen/body").localRotation),
        0.1F);

    game.Tap("CLOSE");
    EXPECT_FALSE(game.Find("Helper") || game.Find("Tester"));
}

}  // namespace
}  // namespace quillaby
