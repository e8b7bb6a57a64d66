/*
 * Plays the account pages as a family would: registering, logging in and out, passing the gate for
 * grown-ups, choosing a nickname and looking at the statistics. The fixture's tests open the tent,
 * drive its pages by taps and keys, and then check the screen, the scene or what the test host
 * recorded, such as requests, opened addresses and reported events. Some run against a live
 * backend; others hold an answer back to see what happens while it is awaited. The rules for
 * registration are checked by direct calls.
 */
#include "app/Localized.h"
#include "app/SceneChanger.h"
#include "backend/OnlinePlayer.h"
#include "menus/GrownUp.h"
#include "menus/account/RegistrationScript.h"
#include "menus/statistics/StatRow.h"
#include "progress/developer/AutomaticSolution.h"
#include "progress/wallet/WalletManager.h"
#include "puzzles/levels/LevelFactory.h"
#include "runtime/base/Text.h"
#include "runtime/render/Label.h"

namespace quillaby {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class AccountPagesTest : public testing::Test {
protected:
    Tested<GrownUp> game;

    void ReturnToTheTent() {
        game.WaitForScene("Main");
        game.Tap("tent");
        game.WaitForScene("Tent");
        game.Wait(1s);
    }

    /// The requests to a path stay unanswered until the test completes the result.
    Pending<HttpResponse> HoldBack(const std::string& path) {
        Pending<HttpResponse> answer;
        // The returned handle and the one given to the game share one result, so completing the
        // first answers the request. Other paths get a new result that nobody completes.
        game.host.network.server = [answer, path](const HttpRequest& request) {
            return request.url.ends_with(path) ? answer : Pending<HttpResponse>();
        };
        return answer;
    }

    std::vector<std::string> BodiesSentTo(std::string_view path) const {
        std::vector<std::string> bodies;
        for (const HttpRequest& request : game.host.network.requests) {
            // A request without a body is kept as an empty string, so the list has one entry for
            // every request sent.
            if (request.url.ends_with(path)) bodies.push_back(request.body.value_or(""));
        }
        return bodies;
    }

    void SubmitLogin(std::string_view name, std::string_view password) {
        game.Fill("Login/Username", name);
        game.Fill("Login/Password", password);
        game.Tap("Submit/LOGIN");
        game.Step(3);
    }
};

TEST_F(AccountPagesTest, AFamilyRegistersLogsOutMistypesAndLogsInAgain) {
    const RunningBackend backend;
    GoOnline(game, backend);
    game.Visit("Tent");
    EXPECT_TRUE(game.Sees("ui/avatar/logged_out"));
    // The spaces around all three entries must be gone from the body sent later. Nothing may be
    // sent before the gate is passed.
    game.AskToRegister(" mira ", "mum@example.org ", " sesame");
    EXPECT_THAT(BodiesSentTo("/api/register"), IsEmpty());
    game.PassTheGate();
    EXPECT_THAT(BodiesSentTo("/api/register"),
                ElementsAre(R"({"username":"mira","email":"mum@example.org","password":"sesame"})"));

    ReturnToTheTent();
    EXPECT_TRUE(game.Sees("ui/avatar/logged_in") && game.Reads("mira") && game.Reads("Log out"));
    EXPECT_FALSE(game.CanTap("LOGIN_TO_SAVE"));
    game.Tap("LoginOrLogout");
    EXPECT_FALSE(game.IsLoggedIn());

    ReturnToTheTent();
    game.Turn("LOGIN_TO_SAVE");
    SubmitLogin("mira", "barley");
    EXPECT_TRUE(game.Reads("The user name or password is not right."));
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("401")));
    // The password stays hidden on the page until the eye is tapped.
    EXPECT_FALSE(game.Reads("barley"));
    game.Tap("Password/Eye");
    EXPECT_TRUE(game.Reads("barley"));

    SubmitLogin("mira", "sesame");
    game.WaitForScene("Main");
    // The login has to outlast the end of the game, so the next visit must start logged in.
    game.Quit();
    game.Visit("Tent");
    EXPECT_TRUE(game.IsLoggedIn());
}

TEST_F(AccountPagesTest, ATakenNameAndAHostThatIsDownAreExplained) {
    RunningBackend backend;
    Tested<GrownUp> neighbour;
    // The order matters: the neighbour takes the name first, so the game under test is the one
    // refused.
    for (GrownUp* family : {&neighbour, &game}) {
        GoOnline(*family, backend);
        family->Visit("Tent");
        family->AskToRegister("mira", "mum@example.org", "sesame");
        family->PassTheGate();
    }
    EXPECT_TRUE(game.Reads("That name or e-mail is already taken."));

    backend.Stop();
    // A new name rules out the earlier complaint, so that only the missing connection can be the
    // cause.
    game.Fill("Registration/Username", "mira2");
    game.Turn("Submit/REGISTER");
    game.PassTheGate();
    EXPECT_TRUE(game.Reads("No connection."));
    EXPECT_FALSE(game.Sees("ui/spinner/ring"));

    game.Turn("PreviousPage");
    SubmitLogin("mira", "sesame");
    EXPECT_TRUE(game.Reads("No connection."));
    EXPECT_EQ(game.TakeErrors().size(), 1);
    EXPECT_FALSE(game.IsLoggedIn());
}

TEST(Registration, ChecksEachEntry) {
    const auto faults = [](const RegisterUserRequest& request) {
        return RegistrationScript::Validate(request).Messages;
    };
    // Digits are allowed as long as something else goes with them: "12a34" passes, while "1234"
    // below does not.
    for (const char* name : {"m", "12a34", "נועה", "a.b-c@d"}) EXPECT_THAT(faults({name, "a@b.c", "1234"}), IsEmpty());
    for (const char* name : {"", "1234", "a b", "a\u00A0b", "a#", "<a", "a%", "(a)", "a\\", "a\xFF"}) {
        // The other two entries are valid in each of these lists, so exactly one message must come
        // back.
        EXPECT_THAT(faults({name, "a@b.c", "1234"}), ElementsAre("ERROR_ILLEGAL_USERNAME")) << name;
    }
    // The dot has to come after the @, with something on both sides of it: "a.b@c" and "a@.c" both
    // fail.
    for (const char* email : {"", "a", "a.b@c", "@b.c", "a@.c", "a@b.", "a@", "a@b@c.d", "a b@c.d"}) {
        EXPECT_THAT(faults({"mira", email, "1234"}), ElementsAre("ERROR_ILLEGAL_EMAIL")) << email;
    }
    // Four characters are the least that passes. The last entry has three letters but six bytes,
    // so characters are counted and not bytes.
    for (const char* password : {"", "123", "абв"}) {
        EXPECT_THAT(faults({"mira", "a@b.c", password}), ElementsAre("ERROR_PASSWORD")) << password;
    }
}

TEST_F(AccountPagesTest, AHugePasteGetsTheOrdinaryErrorsAllAtOnce) {
    // At an ordinary length this name and address would pass, so here it is the length that is
    // refused.
    const std::string paste(300'000, 'a');
    game.Visit("Tent");
    game.AskToRegister(paste, paste + "@b.c", paste);
    // The text runs from the end of the first message through the second into the third, so all
    // three must stand together in this order.
    EXPECT_TRUE(game.Reads("no spaces or signs. That e-mail address does not look right. A password needs"));
    EXPECT_EQ(game.Page(), MenuScript::REGISTRATION_PAGE_INDX);
}

TEST_F(AccountPagesTest, AFormIsSentOnceAndOnlyWhenItIsFilledIn) {
    // The returned handle is dropped, so the login is never answered and the page goes on waiting.
    HoldBack("/api/authenticate");
    game.host.device.info.platform = Platform::Web;
    game.Visit("Tent");
    game.Turn("LoginOrLogout");
    game.Type("mira");
    // Only the name has been typed, so this brings up the message and must send no request.
    game.Hit(Key::Return);
    EXPECT_TRUE(game.Reads("Type a user name and a password."));

    SubmitLogin("mira ", "sesame");
    // The first request is still waiting, so a second Return must not send another.
    game.Hit(Key::Return);
    EXPECT_TRUE(game.Sees("ui/spinner/ring"));
    EXPECT_FALSE(game.Reads("Type a user name"));
    // Logging in sends the name with its trailing space, whereas registration trims it. On the web
    // platform the request does not ask to be remembered.
    EXPECT_THAT(BodiesSentTo("/api/authenticate"),
                ElementsAre(testing::AllOf(HasSubstr(R"("mira ")"), HasSubstr(R"("rememberMe":false)"))));
}

TEST_F(AccountPagesTest, AnAnswerThatComesAfterTheMenuHasClosedLeavesTheChildInPeace) {
    for (const bool registering : {true, false}) {
        const auto answer = HoldBack(registering ? "/api/register" : "/api/authenticate");
        game.Visit("Tent");
        if (registering) {
            game.AskToRegister("mira", "mum@example.org", "sesame");
            game.PassTheGate();
        } else {
            game.Turn("LoginOrLogout");
            SubmitLogin("mira", "sesame");
        }
        // The menu closes while the request is still open, and the child is in a puzzle by the
        // time the answer comes.
        game.Tap("Close");
        game.WaitForScene("Main");
        game.Tap("pyramid");
        game.Wait(1s);

        answer.Complete(HttpResponse::Answer(200, R"({"refreshToken":"t","profileId":"7"})"));
        game.Wait(1s);
        EXPECT_EQ(game.SceneName(), "01.PieceMovesScene");
        // A late answer to a login still logs the player in, but a late answer to a registration
        // does not. Neither may change the scene.
        EXPECT_EQ(game.IsLoggedIn(), !registering);
        game.Quit();
    }
}

TEST_F(AccountPagesTest, TheGateOpensOnlyToTheProduct) {
    const auto reported = [this](std::string_view name) {
        const auto& events = game.host.attribution.events;
        return std::count_if(events.begin(), events.end(), [name](const auto& event) { return event.name == name; });
    };
    const auto isRed = [this] { return game.The<ParentControlScript>().solution->label->color == Color{1, 0, 0, 1}; };
    game.Visit("Tent");
    game.Turn("LoginOrLogout");
    game.Turn("FORGOT_PASSWORD");
    // None of these is a whole number that fits into 32 bits, so none may turn the solution red as
    // a wrong answer does.
    for (const char* noNumber : {"", "4x", "99999999999", "2.5"}) {
        game.Fill("Solution", noNumber);
        game.Hit(Key::Return);
    }
    EXPECT_FALSE(isRed());

    game.Fill("Solution", "24");
    game.Tap("ParentControl/Submit");
    EXPECT_TRUE(isRed());
    game.KeyIn("1");
    game.Tap("Keypad/Delete");
    EXPECT_THAT(game.host.device.openedAddresses, IsEmpty());

    game.PassTheGate();
    // The page to reset a password opens once the gate is passed, and not during the failed
    // attempts before.
    EXPECT_THAT(game.host.device.openedAddresses, ElementsAre("https://www.quillaby.invalid/cp/reset-password"));
    EXPECT_EQ(reported("ParentalControlFailure"), 3);

    game.Turn("FORGOT_PASSWORD");
    // The gate comes up fresh the second time, without the red left by the earlier wrong answer.
    EXPECT_FALSE(isRed());
    game.Type(game.GateAnswer());
    game.Hit(Key::Return);
    game.Hit(Key::Return);
    game.Wait(1s);
    EXPECT_EQ(game.Page(), MenuScript::LOGIN_PAGE_INDX);
    EXPECT_FALSE(game.Reads("Type a user name")) << "The gate's Enter also submitted the page behind it";
    EXPECT_EQ(reported("ParentalControlSucceess"), 2);
    // The gate was opened twice, yet its start is reported only once.
    EXPECT_EQ(reported("ParentControlStart"), 1);
}

TEST_F(AccountPagesTest, ThePrivacyPageLiesBehindTheGateAndLeadsBackPastIt) {
    // This setting moves the first two links to another host, while the third keeps an address of
    // its own.
    game.host.device.settings["QUILLABY_WEB_HOST"] = "example.org";
    game.Visit("Tent");
    game.Turn("PRIVACY");
    game.PassTheGate();
    for (const char* link : {"TERMS_AND_CONDITIONS", "PRIVACY_POLICY", "DELETE_PERSONAL_INFO"}) game.Tap(link);
    EXPECT_THAT(game.host.device.openedAddresses,
                ElementsAre("https://example.org/terms-and-conditions", "https://example.org/privacy-policy",
                            "http://localhost:8080/cp/settings?category=account-details&item=delete-info"));
    // One step back leads from the privacy page straight to the first page, where the nickname is,
    // and not to the gate between them.
    game.Turn("PreviousPage");
    EXPECT_TRUE(game.CanTap("Nickname"));
}

TEST_F(AccountPagesTest, ALongNameOnAButtonTakesTwoLinesRatherThanShrinking) {
    game.Visit("Tent");
    Localized::Instance().SetLanguage(LanguageId::Russian);
    game.Turn("PRIVACY");
    game.PassTheGate();
    for (const char* key : {"TERMS_AND_CONDITIONS", "PRIVACY_POLICY", "DELETE_PERSONAL_INFO"}) {
        const Label& label = game.Object(std::string(key) + "/Text").Get<Label>();
        // A label that is shrunk to fit on one line would fall below this: with a style size of 40
        // it has to stay above 36.
        EXPECT_GT(label.FittedSize(), 0.9F * label.style.size) << key;
    }
}

TEST_F(AccountPagesTest, TheDeploymentsAccessCodeOpensTheDebugPage) {
    game.host.device.settings["QUILLABY_DEBUG_UNLOCK"] = "112233";
    game.Visit("Tent");
    game.Turn("PRIVACY");
    game.Type("730468");
    // A code other than the one in the settings leaves the gate where it was.
    game.Hit(Key::Return);
    EXPECT_EQ(game.Page(), MenuScript::PARENTAL_CONTROL_PAGE_INDEX);
    game.KeyIn("112233");
    game.Wait(1s);
    game.Tap("PLAY_VIDEO");
    game.WaitForScene("StartupScreen");
}

TEST_F(AccountPagesTest, TheFirstPageCountsTheCoinsInBronzeAndKeepsANickname) {
    game.Visit("Tent");
    // The total is shown as a whole number with a comma for the thousands, although the bronze
    // coins include a half.
    WalletManager::Instance().UpdateWallet({{CoinType::Gold, 3}, {CoinType::Silver, 1}, {CoinType::Bronze, 1202.5}});
    game.Fill("Nickname", std::string(300'000, 'a'));
    // A nickname is cut to 40 characters before it is stored.
    EXPECT_EQ(Game::Instance().GetGameData().UserData.Name, std::string(40, 'a'));
    game.Fill("Nickname", "נועה");
    // The wallet changed after the page had opened, so the total is read after leaving the page
    // and coming back.
    game.Turn("STATISTICS");
    game.Turn("PreviousPage");
    EXPECT_TRUE(game.Reads("1,216"));

    // The game is killed here and not quit, so the nickname must have been saved already.
    game.Kill();
    game.Visit("Tent");
    EXPECT_TRUE(game.Reads("נועה"));
    EXPECT_EQ(game.The<InputField>().label->direction, TextDirection::RightToLeft);
}

TEST_F(AccountPagesTest, AllNineStatisticsRowsShowAndTheirTotalIsWeighted) {
    // Solves the first `count` puzzles in the last part of a level, each with the same rate.
    const auto solve = [](const char* level, int count, float rate) {
        auto* lesson = LevelFactory::GetLevel(level)->GetAllSubLevels().back().get();
        for (int index = 0; index < count; ++index) AutomaticSolution::SetPuzzle(lesson->GetPuzzle(index), rate);
    };
    game.Visit("Tent");
    solve(LevelFactory::LEVEL2, 1, 80);
    solve(LevelFactory::LEVEL3, 3, 100);
    game.Turn("STATISTICS");

    std::vector<std::string> results;
    for (const StatRow* row : game.Object("Rows").FindAllInChildren<StatRow>()) {
        // Keeps every row close enough to the middle to be seen.
        EXPECT_LT(std::abs(row->Object().Position().y), 4.2F);
        results.push_back(row->completed->text + " " + row->percentage->text);
    }
    // The last row is the total, weighted by puzzles: (1 * 80 + 3 * 100) / 4 = 95, where the plain
    // mean of the two levels would be 90. A level without solved puzzles shows a dash and no
    // percentage.
    EXPECT_THAT(results, ElementsAre("0 -", "1 80%", "3 100%", "0 -", "0 -", "0 -", "0 -", "0 -", "4 95%"));
}

}  // namespace
}  // namespace quillaby
