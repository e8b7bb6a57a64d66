/*
 * Checks what the game sends to its server and how it hears of failures, using the test host's
 * recorded requests, settings and clock. Settings and device details that matter at the start are
 * set before the launch. Requests are recorded in the order they were made, so a test finds its
 * own by position. Failures arrive through a callback that runs in a later frame than the call, so
 * a test has to step the game before it looks.
 */
#include "progress/Learner.h"
#include "services/backend/DeviceManager.h"

namespace quillaby {
namespace {

using HttpManagerTest = LearnerTest;

// Keeps the order of sending, which the tests compare along with the names.
std::vector<std::string> HeaderNames(const HttpRequest& request) {
    std::vector<std::string> names;
    for (const auto& header : request.headers) names.push_back(header.first);
    return names;
}

// The expected values come from `openssl enc -aes-192-cbc -base64` and `openssl dgst -sha256`.
TEST_F(HttpManagerTest, SignsTheFirstRequestWithTheDeploymentsIvAndLaterOnesWithTheNonce) {
    // The key has 24 characters, the 192 bits that AES-192 needs, and the IV has 16, one AES
    // block.
    game.host.device.settings = {{"QUILLABY_SIGNING_KEY", "0123456789abcdefghijklmn"},
                                 {"QUILLABY_SIGNING_IV", "ABCDEFGHIJKLMNOP"},
                                 {"QUILLABY_SIGNING_SEPARATOR", "|"},
                                 {"QUILLABY_SIGNING_FILLER", "x"}};
    game.LaunchBare([](SceneObject&) {});
    // The clock stands still for all three requests, so the two posts' ts values cannot differ
    // because of the time.
    game.host.device.unixSeconds = 1'800'000'000;
    HttpManager::Instance().Post("/cp/logout", "{}");
    game.Account().SetToken("secret");
    HttpManager::Instance().Post("/cp/logout", "{}");
    HttpManager::Instance().Get("/api/settings");

    const auto& sent = game.host.network.requests;
    // The first request recorded must be the first post, so the bare launch itself may send
    // nothing.
    EXPECT_EQ(sent.at(0).Header("ts"), "tSxEw82XYI5/Q+BozwqPuw==");
    EXPECT_EQ(
        sent.at(0).Header("signature"),
        "pA9pcudxP8galNYjsBEm8rbqgkif9XziyKvDMafSdM7lIaxvkZtBoETvtpgdpd8eG3Z91ATmhoa42beuN7LyLbRjMLWjAxb7XUXanIk216k=");
    EXPECT_EQ(sent.at(0).Header("Nonce"), "475319");
    EXPECT_EQ(sent.at(1).Header("Nonce"), "475319");
    // Same key and same second as before, but a different value, because the nonce has taken the
    // place of the first IV.
    EXPECT_EQ(sent.at(1).Header("ts"), "HnhBoUj/AWsNpwJoe+V/NQ==");
    EXPECT_EQ(
        sent.at(1).Header("signature"),
        "qibvNwPjtb6yLIbhWAU5s0l3JsTEPqOm7vQ6mCBHb1k7cNcZsfKZIo1C1kwzxtMZGM7eQZMzHrz4j7LDSSpaENcvE16xRhIwVsHQK6SMTN8=");

    EXPECT_THAT(HeaderNames(sent.at(0)),
                testing::ElementsAre("ts", "signature", "Content-Type", "Accept", "QY_APP_VERSION", "QY_APP_PLATFORM",
                                     "Device-Id", "Nonce"));
    // The third request is the Get: it has a ts but no signature and no content type, and it
    // carries the token that was set after the first post.
    EXPECT_THAT(HeaderNames(sent.at(2)), testing::ElementsAre("Accept", "QY_APP_VERSION", "QY_APP_PLATFORM",
                                                              "Device-Id", "ts", "Bearer-Token", "Nonce"));
}

TEST_F(HttpManagerTest, ChoosesTheHostByThePagesHostNameAlone) {
    game.host.device.info.platform = Platform::Web;
    game.host.device.settings = {{"QUILLABY_SANDBOX_HOST", "sandbox.example"},
                                 {"QUILLABY_PRODUCTION_HOST", "live.example"}};
    game.LaunchBare([](SceneObject&) {});
    for (const auto& [page, base] :
         std::map<std::string, std::string>{{"http://LOCALHOST:9000/?lang=he", "http://localhost:8080"},
                                            {"https://sandbox.example/play", "https://sandbox.example"},
                                            {"https://live.example/?from=http://localhost/", "https://live.example"},
                                            {"https://sandbox.example.org/sandbox.example", "https://live.example"},
                                            {"https://localhost:1@other.example/", "https://live.example"},
                                            {"", "https://live.example"}}) {
        game.host.device.info.pageAddress = page;
        EXPECT_EQ(HttpManager::GetURL("/api/log"), base + "/api/log") << page;
    }
}

TEST_F(HttpManagerTest, ReportsAFailureInALaterFrameWithTheKeyOfItsStatus) {
    game.Begin();
    // The map runs in rising order, so status 0, a request without any answer, is tried before
    // AnswerAllWith has set one for the network.
    for (const auto& [status, key] : std::map<int, std::string>{{0, "ERROR_UNAVAILABLE"},
                                                                {401, "ERROR_UNAUTHORIZED"},
                                                                {409, "ERROR_CONFLICT"},
                                                                {500, "ERROR_UNKNOWN"},
                                                                {503, "ERROR_UNAVAILABLE"}}) {
        if (status != 0) game.AnswerAllWith(status);
        Error failure;
        HttpManager::Instance().Get("/api/progress", {}, [&](const Error& error) { failure = error; });
        // Still the initial value: the callback must not run inside Get itself.
        EXPECT_EQ(failure.StatusCode, -1);
        game.Step();
        EXPECT_EQ(failure.StatusCode, status);
        EXPECT_EQ(failure.Key, key);
    }
}

TEST_F(HttpManagerTest, ADeviceWithoutAnIdentifierKeepsTheOneThatItMade) {
    game.host.device.info.identifier = "n/a";
    game.Begin();
    const std::string made = DeviceManager::Instance().GetDeviceInfo();
    // 36 characters is the length of a UUID in text form, 32 digits and 4 hyphens; "n/a" counts as
    // having no identifier.
    EXPECT_EQ(made.size(), 36);
    // The second start has to find the identifier made in the first one and send it, not make
    // another.
    game.Begin();
    EXPECT_EQ(game.host.network.requests.back().Header("Device-Id"), made);
}

}  // namespace
}  // namespace quillaby
