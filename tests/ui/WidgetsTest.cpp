/*
 * Tests the widgets, popups and tweens in the developer scene "Widgets", mostly by tapping, typing
 * and dragging as a player does. Callbacks append words to a shared list, so one comparison shows
 * which of them ran, how often and in what order. Waits are in game time, and several lie just
 * before or after the moment at which something should happen.
 */
#include "app/Localized.h"
#include "scenes/kit/Forms.h"
#include "support/GameTest.h"
#include "ui/blink/Blinker.h"
#include "ui/popups/PopupManager.h"
#include "ui/tween/GeneralMovementScript.h"
#include "ui/widgets/CheckboxScript.h"
#include "ui/widgets/LinkScript.h"

namespace quillaby {
namespace {

using testing::ElementsAre;

class WidgetsTest : public GameTest {
protected:
    void SetUp() override {
        // Set before the launch, so that it already holds when the scene is built.
        game.host.device.info.developer = true;
        game.Launch("Widgets");
    }

    Action Noting(const char* what) {
        // The action keeps the fixture and the bare character pointer, so it suits string literals
        // and must not outlive the test.
        return [this, what] { notes.emplace_back(what); };
    }

    std::vector<std::string> notes;
};

TEST_F(WidgetsTest, ALaterTweenCancelsTheEarlierAndEndsExactlyOnItsTarget) {
    auto& tween = GeneralMovementScript::Of(game.Object("Keypad"));
    tween.MoveTo(Vec2{9, 9}, 1, Noting("first"));
    game.Wait(0.5s);
    tween.MoveTo(Vec2{0.1F, 0.7F}, 1, Vec2{2, 2}, Noting("second"));
    // Sixty frames make the second that the tween lasts: after 59 it must still be under way, and
    // the next one ends it. "first" is never noted, because the second tween replaced its own
    // before that was done.
    game.Step(59);
    EXPECT_THAT(notes, ElementsAre());
    game.Step();
    // Compared exactly, so the tween must end on the target itself and not on a sum of small
    // steps.
    EXPECT_EQ(tween.Object().Position(), (Vec2{0.1F, 0.7F}));
    // With no target there is nothing to wait for, so the action runs within the call.
    tween.MoveTo(GeneralMovementScript::NOT_SET, 1, Noting("at once"));
    EXPECT_THAT(notes, ElementsAre("second", "at once"));
}

TEST_F(WidgetsTest, ABlinkerGivesOneCycleMoreThanItsIterations) {
    auto& blinker = game.Object("Keypad").Add<Blinker>();
    // One iteration gives two cycles, on and off twice. The later blink with an empty rhythm adds
    // no notes.
    blinker.Iterations = 1;
    blinker.SetCustomAction(Noting("on"), Noting("off"));
    blinker.DoBlink();
    game.Wait(9s);
    blinker.rythm.clear();
    blinker.DoBlink();
    EXPECT_THAT(notes, ElementsAre("on", "off", "on", "off"));
}

TEST_F(WidgetsTest, AMessageActsOnceAndItsTimeLimitDoesNotCloseTheNext) {
    PopupManager::Instance().ShowMessage("OK", "replaced", Noting("replaced"));
    // Takes the place of the message before it, whose action is then never run.
    PopupManager::Instance().ShowMessage("OK", "timed", Noting("timed"), 5);
    game.Wait(1s);
    game.Tap("Message/Close");
    // The second tap comes while the message is closing and must not run its action again.
    game.Tap("Message/Close");
    PopupManager::Instance().ShowMessage("OK", "patient", Noting("patient"));
    // Outlasts the five seconds of the closed message, whose timer must not take this one away.
    game.Wait(9s);
    EXPECT_TRUE(game.Reads("patient"));
    EXPECT_THAT(notes, ElementsAre("timed"));
}

TEST_F(WidgetsTest, APromptHandsOnWhatWasTyped) {
    game.Tap("Prompt");
    game.Wait(1s);
    game.Tap("Prompt/Input");
    game.Type("Nefer");
    game.Hit(Key::Return);
    game.Wait(1s);
    // The scene answers the prompt with a message that shows the name, and this closes by itself
    // within the next two seconds.
    EXPECT_TRUE(game.Find("Message") && game.Reads("Nefer"));
    game.Wait(2s);
    EXPECT_FALSE(game.Find("Message"));
}

TEST_F(WidgetsTest, ReturnSubmitsWhenItIsLetGoAndTheKeypadsEnterWhenItGoesDown) {
    for (const Key key : {Key::Return, Key::KeypadEnter}) {
        std::vector<std::string> answers;
        PopupManager::Instance().ShowPrompt("NICKNAME", "",
                                            [&](const std::string& answer) { answers.push_back(answer); });
        // Pressed and released at once, before the prompt has arrived, so neither key may submit
        // yet.
        game.Hold(key);
        game.LetGo(key);
        EXPECT_THAT(answers, ElementsAre()) << "The prompt took a key while it was still sliding in";

        game.Wait(1s);
        game.Tap("Prompt/Input");
        // Selecting everything first makes the typed name replace whatever the field holds.
        game.Hit(Key::SelectAll);
        game.Type("Nefer");
        game.Hold(key);
        // The keypad's Enter has answered by now, while Return answers only after the release
        // below.
        EXPECT_EQ(answers.size(), key == Key::KeypadEnter ? 1 : 0);
        game.LetGo(key);
        EXPECT_THAT(answers, ElementsAre("Nefer"));
        // Lets this prompt go before the next round opens another, since its callback refers to
        // this round's list.
        game.Wait(1s);
    }
}

TEST_F(WidgetsTest, TabGoesRoundTheFieldsAndTheEyeShowsThePassword) {
    game.Type("Ra");
    // Shift and Tab step back to the password field, and Tab alone returns to the first. The caret
    // is then at the end, so "mses" joins "Ra".
    game.Hold(Key::LeftShift);
    game.Hit(Key::Tab);
    game.LetGo(Key::LeftShift);
    game.Type("sphinx");
    game.Hit(Key::Tab);
    game.Type("mses");
    EXPECT_TRUE(game.Reads("Ramses"));
    EXPECT_FALSE(game.Reads("sphinx"));
    game.Tap("Eye");
    EXPECT_TRUE(game.Reads("sphinx"));
}

TEST_F(WidgetsTest, AVolumeSliderReportsDragsOnlyAndStaysOnItsRail) {
    auto& slider = game.Object("Volume").Get<SliderScript>();
    std::optional<float> reported;
    slider.ValueChanged.Subscribe(slider, [&](float value) { reported = value; });
    // Setting the value from code moves the handle, which arrives at x = 1 for 0.75, but tells no
    // subscriber.
    slider.SetValue(0.75F);
    game.Wait(1s);
    EXPECT_FALSE(reported);
    EXPECT_NEAR(game.Object("Volume/Handle").localPosition.x, 1, 0.01);
    // The pointer goes far beyond the rail's end, and the value stops at 1.
    game.Drag(game.Object("Volume/Handle"), {6, 2});
    EXPECT_EQ(reported, 1);
}

TEST_F(WidgetsTest, ACheckboxReportsTapsOnlyAndAButtonActsWhereverItIsLetGo) {
    auto& checkbox = game.Object("Checkbox").Get<CheckboxScript>();
    std::vector<bool> reported;
    checkbox.OnChange.Subscribe(checkbox, [&](bool ticked) { reported.push_back(ticked); });
    // Not reported, so the list holds just the tap that follows, which unticks the box.
    checkbox.SetValue(true);
    game.Tap("Checkbox");
    EXPECT_THAT(reported, ElementsAre(false));
    EXPECT_TRUE(game.Sees("ui/checkbox/unchecked"));

    // The press begins on the button and ends elsewhere, yet the callout opens, as its X shows.
    game.Drag(game.Object("Callout"), {0, 0});
    EXPECT_TRUE(game.Find("X"));
}

TEST_F(WidgetsTest, ALinkOpensOnlyOverHttps) {
    auto& link = game.Object("PRIVACY_POLICY").Get<LinkScript>();
    // An address without the https prefix gets it put in front, so a plain http or script address
    // is never opened as such. The empty one opens nothing: four taps leave three addresses.
    for (const char* address : {"https://quillaby.invalid/a", "http://quillaby.invalid/b", "javascript:alert(1)"}) {
        link.href = address;
        game.Tap("PRIVACY_POLICY");
    }
    link.href.clear();
    game.Tap("PRIVACY_POLICY");
    EXPECT_THAT(
        game.host.device.openedAddresses,
        ElementsAre("https://quillaby.invalid/a", "https://http://quillaby.invalid/b", "https://javascript:alert(1)"));
}

TEST_F(WidgetsTest, APanelIsMirroredWhenItIsNextShownInARightToLeftLanguage) {
    SceneObject& form = game.Object("Form");
    for (const auto& [language, x] : {std::pair{LanguageId::Arabic, 2.5F}, {LanguageId::Russian, -2.5F}}) {
        Localized::Instance().SetLanguage(language);
        // The new language shows only when the panel is activated again. The second round checks
        // that the mirroring is also undone.
        form.SetActive(false);
        form.SetActive(true);
        EXPECT_EQ(game.Object("Checkbox").localPosition.x, x);
    }
}

TEST_F(WidgetsTest, ACalloutKeepsTapsFromTheSceneUntilItIsClosed) {
    game.Tap("Callout");
    EXPECT_FALSE(game.CanTap("Keypad/7"));
    game.Tap("X");
    game.Tap("Keypad/7");
    EXPECT_TRUE(game.Reads("7"));
}

TEST_F(WidgetsTest, ATooltipWaitsForThePointerToRest) {
    game.Hover(game.Object("Prompt"));
    // The tooltip appears between 0.4 and 0.6 seconds of rest, whereas the cursor has changed
    // before that.
    game.Wait(0.4s);
    EXPECT_FALSE(game.Reads("Nickname"));
    EXPECT_EQ(game.host.window.cursor, "cursor/select");
    game.Wait(0.2s);
    EXPECT_TRUE(game.Reads("Nickname"));

    // The object under the pointer vanishes without the pointer moving, and the cursor must still
    // fall back to the default.
    game.Object("Prompt").Destroy();
    game.Step(2);
    EXPECT_EQ(game.host.window.cursor, "cursor/default");
}

}  // namespace
}  // namespace quillaby
