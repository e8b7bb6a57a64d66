/*
 * Checks what the game reports to the outside: config requests per scene, the remote log,
 * attribution and notifications. The tests set the device's platform, identifier or settings,
 * begin the game, and then read the requests and calls that the host has recorded.
 */
#include "app/Game.h"
#include "app/SceneChanger.h"
#include "progress/Learner.h"
#include "services/outreach/AttributionManager.h"
#include "services/outreach/ConfigManager.h"
#include "services/outreach/LogManager.h"
#include "services/outreach/NotificationManager.h"

namespace quillaby {
namespace {

using OutreachTest = LearnerTest;

TEST_F(OutreachTest, EachBeaconGoesOnceAndEncoded) {
    game.Begin();
    // The repeated Solve adds no second request, while WalkMe counts as a name of its own because
    // the mode is part of it.
    for (const GameMode mode : {GameMode::Solve, GameMode::Solve, GameMode::WalkMe}) {
        Game::Instance().GameMode = mode;
        ConfigManager::Instance().GetConfig("BoardScene");
    }
    ConfigManager::Instance().GetConfig("a&b=é#");
    SceneChanger::LoadScene("Tent");
    game.Step();

    std::vector<std::string> names;
    for (const auto& request : game.Sent("/api/config?scene="))
        names.push_back(request.url.substr(request.url.find('=') + 1));
    // "Main" comes from the start of the game itself. The encoding works on UTF-8 bytes, so the
    // single letter é becomes %C3%A9.
    EXPECT_THAT(names,
                testing::ElementsAre("Main", "Rook%20Moves_Solve", "Rook%20Moves_WalkMe", "a%26b%3D%C3%A9%23", "Tent"));
}

TEST_F(OutreachTest, OnlyADebugDeviceWritesToTheRemoteLog) {
    game.host.device.settings["QUILLABY_DEBUG_DEVICES"] = "other, ABC";
    game.Begin();
    game.host.device.unixSeconds = 1'800'000'000;
    // The case of the identifier matters: "ABC" is on the list and "abc" is not, so one entry is
    // sent for two calls.
    for (const char* device : {"abc", "ABC"}) {
        game.host.device.info.identifier = device;
        EDebug::LogMobile(device);
    }
    ASSERT_EQ(game.Sent("/api/log").size(), 1);
    // The device counts seconds and the log milliseconds, hence 1,800,000,000 times 1,000.
    EXPECT_EQ(game.Sent("/api/log")[0].body, R"({"entries":[{"message":"ABC","timestamp":1800000000000}]})");
}

TEST_F(OutreachTest, AndroidStartsEachServiceOnceAndAnonymously) {
    game.host.device.info.platform = Platform::Android;
    game.Begin();
    // `Begin` has already started both services, so these calls must change nothing: the counts
    // below stay at one.
    AttributionManager::Instance().Init();
    NotificationManager::Instance().Init();
    SceneChanger::LoadScene("Tent");

    EXPECT_EQ(game.host.attribution.starts, 1);
    EXPECT_EQ(game.host.attribution.appId, "com.quillaby");
    EXPECT_EQ(game.host.attribution.privacySwitches.size(), 6);
    EXPECT_EQ(game.host.attribution.events.at(0).name, "load_Tent");
    EXPECT_EQ(game.host.notifications.channels.size(), 1);
    EXPECT_EQ(game.host.notifications.scheduled.at(1).fireTime, game.host.device.UnixMilliseconds() + 15'000);
}

TEST_F(OutreachTest, TheWebBuildStartsNeither) {
    game.host.device.info.platform = Platform::Web;
    game.Begin();
    // On Android this same load records an event, so the empty list below is due to the platform.
    SceneChanger::LoadScene("Tent");
    EXPECT_EQ(game.host.attribution.starts, 0);
    EXPECT_TRUE(game.host.attribution.events.empty());
    EXPECT_TRUE(game.host.notifications.scheduled.empty());
}

}  // namespace
}  // namespace quillaby
