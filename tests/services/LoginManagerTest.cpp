/*
 * Plays logins, stored refresh tokens and refusals against a scripted server, and checks what they
 * do to the account, the stored progress and the scene. The fixture's `LogIn` installs a
 * successful answer, logs in and steps the game so that the requests which follow are sent too.
 * Other tests answer with an error status, an unreadable body or a reply held back until later.
 * The stored token is read when the game begins, so a test that needs one writes `REFRESH_KEY`
 * before `Begin`.
 */
#include "app/Game.h"
#include "progress/Learner.h"
#include "services/account/UserSettingsManager.h"

namespace quillaby {
namespace {

class LoginManagerTest : public LearnerTest {
protected:
    void LogIn(bool rememberMe) {
        game.AnswerAllWith(200, R"({"refreshToken":"fresh","userId":7,"settings":null,"profileId":"7"})");
        game.Account().Login(LoginRequest{"omar", "open sesame", "tablet", rememberMe});
        game.Step(3);
    }
};

TEST_F(LoginManagerTest, AFirstLoginUploadsBothDocumentsAndKeepsTheTokenOnlyWhenAsked) {
    // Stored beforehand, so that the check for its absence below cannot pass merely because there
    // never was a token.
    game.host.preferences.stored["REFRESH_KEY"] = "stale";
    game.Begin();
    LogIn(false);

    const HttpRequest login = game.Sent("/api/authenticate").at(0);
    EXPECT_EQ(login.body, R"({"username":"omar","password":"open sesame","deviceId":"tablet","rememberMe":false})");
    EXPECT_EQ(login.Header("Bearer-Token"), "");
    for (const char* path : {"/api/settings", "/api/progress"}) {
        // The latest request counts, since the same path may have been asked earlier in the run.
        EXPECT_EQ(game.Sent(path).back().method, "PUT");
        EXPECT_EQ(game.Sent(path).back().Header("Bearer-Token"), "fresh");
    }
    EXPECT_EQ(Game::Instance().GetGameData().UserData.Username, "omar");
    EXPECT_FALSE(game.host.preferences.stored.contains("REFRESH_KEY"));

    LogIn(true);
    EXPECT_EQ(game.host.preferences.stored.at("REFRESH_KEY"), "fresh");
}

TEST_F(LoginManagerTest, ARefusedTokenEmptiesTheDeviceAndOpensTheTentButNoTokenKeepsIt) {
    game.AnswerAllWith(401);
    game.Begin();
    game.Solve(0);
    // This start has no token that could be refused, so the 401 answers leave the solved puzzle's
    // 10 bronze coins alone.
    game.Begin();
    EXPECT_EQ(game.Bronze(), 10);
    EXPECT_EQ(game.SceneName(), "Main");

    game.host.preferences.stored["REFRESH_KEY"] = "stale";
    game.Begin();
    EXPECT_EQ(game.SceneName(), "Tent");
    EXPECT_EQ(game.Rate(0), 0);
    EXPECT_EQ(game.Stored(Learner::ANONYMOUS)["wallet"]["Bronze"], 0);
    EXPECT_FALSE(game.host.preferences.stored.contains("REFRESH_KEY"));
}

TEST_F(LoginManagerTest, ALateAnswerToTheStoredTokenLeavesALoginMadeMeanwhile) {
    for (const int status : {401, 200}) {
        game.host.preferences.stored["REFRESH_KEY"] = "stale";
        std::optional<Pending<HttpResponse>> tokenLogin;
        game.host.network.server = [&](const HttpRequest& request) {
            // Holds back the first request to the settings and answers the others at once. The
            // test relies on the kept copy and the returned one sharing their state, so that
            // `Complete` below still reaches the game.
            if (!tokenLogin && request.url.ends_with("/api/settings")) return *(tokenLogin = Pending<HttpResponse>());
            return Pending<HttpResponse>::Done(
                HttpResponse::Answer(200, R"({"refreshToken":"fresh","profileId":"7"})"));
        };
        game.Begin();
        game.Account().Login("omar", "open sesame");
        game.Step(3);
        game.Solve(0);

        // With 200 this answer names profile 8 and has no levels. Were it applied, the id would no
        // longer be 7 and the solved puzzle's rate of 100 would be gone.
        tokenLogin->Complete(HttpResponse::Answer(status, R"({"profileId":"8","progress":"{\"levels\":[]}"})"));
        game.Step(3);
        EXPECT_TRUE(game.Account().IsLoggedIn()) << status;
        EXPECT_EQ(game.Account().GetUserId(), "7");
        EXPECT_EQ(game.Rate(0), 100);
        EXPECT_EQ(game.SceneName(), "Main");
    }
    // The lambda refers to `tokenLogin`, which ends with the loop's body, so it must not stay
    // installed.
    game.host.network.server = nullptr;
}

TEST_F(LoginManagerTest, OnlyA401ToTheSettingsLogsOutAndTheLogoutCarriesTheTokenItEnds) {
    game.Begin();
    LogIn(true);
    // 401 comes last because it ends the login. The check at the top of a round judges the status
    // of the round before.
    for (const int status : {403, 500, 401}) {
        EXPECT_TRUE(game.Account().IsLoggedIn()) << status;
        game.AnswerAllWith(status);
        UserSettingsManager::Instance().SaveGameData();
        game.Step(2);
    }
    EXPECT_FALSE(game.Account().IsLoggedIn());
    EXPECT_EQ(game.Sent("/cp/logout").at(0).Header("Bearer-Token"), "fresh");
    EXPECT_FALSE(game.Account().HasToken());
}

TEST_F(LoginManagerTest, AnAnswerThatCannotBeReadIsAFailedLogin) {
    game.Begin();
    game.AnswerAllWith(200, "<html>Welcome to the hotel's network</html>");
    std::string key;
    // Status 200 is not enough for a login: the body is no JSON, so the error handler is called
    // and the account stays logged out.
    game.Account().Login("omar", "open sesame", {}, [&](const Error& error) { key = error.Key; });
    game.Step(2);
    EXPECT_EQ(key, "ERROR_UNKNOWN");
    EXPECT_FALSE(game.Account().IsLoggedIn());
    EXPECT_THAT(game.TakeErrors(), testing::ElementsAre(testing::StartsWith("Error Response: ")));
}

}  // namespace
}  // namespace quillaby
