/*
 * Follows narrator scripts line by line, from the opening of the overlay to its closing. Visit
 * launches a scene with a help runner and a Help button, the two Wait helpers run the game up to a
 * prompt or the closing, and Spoken filters the recordings out of what the simulated media played.
 * closings counts HelperClosed across visits, so a test that visits twice has to reckon with the
 * sum or reset it.
 */
#include "app/Localized.h"
#include "app/SceneChanger.h"
#include "core/BusListener.h"
#include "narrator/HelperManager.h"
#include "narrator/HelperScript.h"
#include "runtime/render/Label.h"
#include "scenes/narrator/Help.h"
#include "support/GameTest.h"

namespace quillaby {
namespace {

using testing::ElementsAre;

class NarrationTest : public GameTest {
protected:
    void Visit(const std::string& script, LanguageId language = LanguageId::English) {
        game.meetsNarrators = true;
        // Both are set up in prepare, to be in place before the help runner can show or close
        // anything.
        game.prepare = [this, language] {
            Localized::Instance().SetLanguage(language);
            HelperManager::Instance().HelperClosed.Subscribe(listener_, [this] { ++closings; });
        };
        game.LaunchWith([script](SceneObject& scene) {
            AddHelpRunner(scene, script);
            AddHelpButton(scene, {0, 4});
        });
    }

    bool IsShown() { return game.Find("Helper") != nullptr; }

    void WaitForPrompt() {
        game.WaitUntil("the prompt to tap", [this] { return game.Find("TapPrompt") != nullptr; });
    }

    void WaitForLeaving() {
        game.WaitUntil(
            "the narrators to leave", [this] { return !IsShown(); }, 60s);
    }

    /// The recordings played so far, without the folder that all share.
    std::vector<std::string> Spoken() const {
        constexpr std::string_view FOLDER = "Sounds/Narration/";
        std::vector<std::string> lines;
        for (const auto& playing : game.host.media.played) {
            if (playing.clip.starts_with(FOLDER)) lines.push_back(playing.clip.substr(FOLDER.size()));
        }
        return lines;
    }

    void GoOffline() { game.host.assets.packsInstalled = game.host.assets.downloadsSucceed = false; }

    int closings = 0;

private:
    Tracked listener_;
};

TEST_F(NarrationTest, AutomaticLinesFollowOneAnotherAndTheOthersWaitForATap) {
    Visit("T3");
    WaitForPrompt();
    // What follows the fourth line waits for a tap, so 20 s more add no recording.
    game.Wait(20s);
    EXPECT_THAT(Spoken(), ElementsAre("GENERAL/English/Female/WELCOME", "T3/English/Female/PALACE3",
                                      "GENERAL/English/Male/HERE_YOU_LEARN", "T3/English/Female/T3_00"));
    EXPECT_TRUE(game.Reads("How to attack the king, and how to keep him safe."));

    game.Tap("TapPrompt");
    EXPECT_FALSE(game.Find("TapPrompt"));
    game.Tap("king");
    EXPECT_TRUE(game.host.media.Last("T3_01")->stopped);
    EXPECT_FALSE(game.Object("king").Get<CharacterScript>().IsTalking());
    EXPECT_TRUE(game.Object("queen").Get<CharacterScript>().IsTalking());

    game.Tap("Papyrus");
    WaitForLeaving();
    EXPECT_EQ(Spoken().back(), "T3/English/Male/T3_03");
    EXPECT_EQ(closings, 1);
}

TEST_F(NarrationTest, AScriptIsToldOnceInEachLanguageEvenAfterARelaunchUnlessHelpIsAskedFor) {
    Visit("T2");
    game.DismissNarrators();
    game.Quit();

    Visit("T2");
    EXPECT_FALSE(IsShown());
    // One closing comes from the dismissed first visit, the other from this one: a script already
    // told is not shown, yet its closing is still reported, so whoever waits for it can go on.
    EXPECT_EQ(closings, 2);
    game.Tap("Help");
    game.HearNarrators();
    EXPECT_EQ(Spoken().back(), "T2/English/Female/T2_00");

    Localized::Instance().SetLanguage(LanguageId::Hebrew);
    HelperManager::Instance().Show("T2");
    game.HearNarrators();
    EXPECT_EQ(Spoken().back(), "T2/Hebrew/Female/T2_00");
}

TEST_F(NarrationTest, APiecesScriptIsToldEveryTimeAndAnUnknownOneNever) {
    Visit("T9");
    EXPECT_FALSE(IsShown());
    EXPECT_EQ(closings, 1);
    for (int visit = 0; visit < 2; ++visit) {
        HelperManager::Instance().Show("T1_ROOK");
        WaitForLeaving();
    }
    EXPECT_THAT(Spoken(), ElementsAre("T1/English/Male/T1_ROOK", "T1/English/Male/T1_ROOK"));
}

TEST_F(NarrationTest, ALineWithoutARecordingOnTheDeviceIsSpokenInEnglishOrElseShownForItsReadingTime) {
    GoOffline();
    // The welcome is there in Hebrew, T4_00 in English alone. The first is heard in Hebrew, the
    // second falls back to English, and a line with neither leaves no entry in Spoken.
    game.host.assets.fetched = {"Sounds/Narration/GENERAL/Hebrew/Male/WELCOME",
                                "Sounds/Narration/GENERAL/Hebrew/Female/WELCOME",
                                "Sounds/Narration/T4/English/Female/T4_00"};
    Visit("T4", LanguageId::Hebrew);
    WaitForLeaving();
    EXPECT_THAT(Spoken(), ElementsAre("GENERAL/Hebrew/Male/WELCOME", "T4/English/Female/T4_00"));

    game.host.assets.fetched.clear();
    Visit("T2");
    game.WaitUntil("the first line", [this] { return game.Reads("Welcome, dear friend!"); });
    game.Wait(1s);
    // The tap ends the first line early, and the next one gets its own full time: still there
    // after 3.4 s, replaced by 3.6 s.
    game.Tap("Papyrus");
    game.Wait(3.4s);
    EXPECT_TRUE(game.Reads("This is the Palace of the Scales."));
    game.Wait(0.2s);
    EXPECT_TRUE(game.Reads("And what will we learn here?"));
}

TEST_F(NarrationTest, TheFirstLineWaitsAWhileForRecordingsThatMustBeDownloadedAgain) {
    game.host.assets.packsInstalled = false;
    Visit("T1_KING");
    game.HearNarrators();
    EXPECT_FALSE(game.host.assets.IsOnDevice("Sounds/Narration/T1/English/Male/T1_KING"));

    game.host.assets.slowDownloads.emplace();
    game.Tap("Help");
    game.Wait(2s);
    game.host.assets.slowDownloads->Complete(true);
    WaitForLeaving();
    EXPECT_EQ(Spoken().size(), 2);

    game.host.assets.slowDownloads.emplace();
    game.Tap("Help");
    // With the download still open after 4 s the text is shown without it, while the 2 s wait
    // above still ended in a recording.
    game.Wait(4s);
    EXPECT_TRUE(game.Reads("The king moves"));
}

TEST_F(NarrationTest, ImpatientTapsAtAnyMomentCloseTheOverlayOnceAndInSilence) {
    for (const int frames : {0, 5, 13, 20, 26, 40}) {
        SCOPED_TRACE(frames);
        closings = 0;
        Visit("T1_BOARD");
        const BusListener bus(EventManager::HELPER_CLOSED);
        game.Step(frames);
        // Eight taps come without a pause, at two places in turn. However they fall, the closing
        // may be reported once only.
        for (int tap = 0; tap < 4; ++tap) {
            game.TapAt({0, 2});
            game.TapAt({0, -4.5F});
        }
        game.Wait(0.5s);
        EXPECT_FALSE(IsShown());
        EXPECT_EQ(closings, 1);
        EXPECT_FALSE(game.Heard("T1_BOARD_02"));

        game.Tap("Help");
        game.DismissNarrators();
        // HELPER_CLOSED is heard once over both closings, the impatient one and the one after
        // Help.
        EXPECT_EQ(bus.heard, 1);
    }
}

TEST_F(NarrationTest, LeavingTheSceneSilencesTheNarratorsAndTellsWhoeverWaits) {
    Visit("CITY");
    game.Wait(1s);
    SceneChanger::LoadScene("Video");
    // The change of scene takes effect with this step, and closings then counts an overlay that
    // nobody tapped away.
    game.Step();
    EXPECT_EQ(closings, 1);
    EXPECT_TRUE(game.host.media.Last("CITY_01")->stopped);
}

TEST_F(NarrationTest, TheCoupleStepInwardsOnANarrowScreen) {
    Visit("CITY");
    game.Wait(1s);
    const float wide = game.Object("queen").Position().x;
    game.host.window.size = {1024, 768};
    game.Step(2);
    // Both move 0.8 towards the middle: with wide at 5 the queen would stand at 4.2 and the king
    // at -4.2.
    EXPECT_FLOAT_EQ(game.Object("queen").Position().x, wide - 0.8F);
    EXPECT_FLOAT_EQ(game.Object("king").Position().x, 0.8F - wide);
}

TEST_F(NarrationTest, EveryLineIsRecordedAndFitsThePapyrusInEveryLanguage) {
    for (const Lang& language : SUPPORTED_LANGUAGES) {
        Visit("", language.Language);
        // A fixed count keeps the loop below from passing over an empty or shortened list; it has
        // to change with the number of scripts.
        ASSERT_EQ(HelperManager::Instance().GetItems().size(), 18);
        const Sprite paper = "narrator/papyrus";
        // The anchor lies up and left of the centre, so the factor {-2, 2} turns it into a full
        // size: (-3, 1.5) would give 6 by 3.
        const Rect textArea = Rect::Around({}, paper.Anchor("text_top_left") * Vec2{-2, 2});
        for (const auto& [name, script] : HelperManager::Instance().GetItems()) {
            HelperManager::Instance().Show(name);
            game.Wait(0.5s);
            for (const Narration::Key& line : script.Keys) {
                SCOPED_TRACE(fmt::format("{} in {}", line.Value, language.Name));
                SceneObject& papyrus = game.Object("Papyrus");
                const Rect room = papyrus.Transform()(textArea);
                for (const Label* row : papyrus.FindAllInChildren<Label>()) {
                    // A row that shows the key itself has no text in this language.
                    EXPECT_NE(row->text, line.Value);
                    EXPECT_TRUE(room.Contains(row->Bounds().min) && room.Contains(row->Bounds().max));
                }
                EXPECT_THAT(Spoken().back(), testing::HasSubstr(std::string(language.Name)));
                // The key must end with the recording's file name: for "T3/English/Female/T3_00"
                // that is "T3_00".
                EXPECT_TRUE(line.Value.ends_with(Spoken().back().substr(Spoken().back().rfind('/') + 1)));
                game.Tap(papyrus);
            }
            WaitForLeaving();
        }
    }
}

}  // namespace
}  // namespace quillaby
