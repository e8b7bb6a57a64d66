/*
 * Plays the learner on two devices, a tablet and a phone, against a running backend, and checks
 * that progress, coins, city stages and settings agree afterwards. A typical test calls Begin()
 * and then Register() or LogIn(), plays while requests are dropped or the backend is stopped,
 * relaunches, and reads the result on the other device. Between runs a device keeps the whole
 * document under PROGRESS_ plus the user name, and single results under UNSENT_UPDATES; several
 * tests turn on which of the two reaches the host first. Both devices live in one process, so a
 * read through an Instance() follows a call on the device it is meant for.
 */
#include "app/Game.h"
#include "app/Localized.h"
#include "backend/OnlinePlayer.h"
#include "progress/Learner.h"
#include "progress/developer/PlaygroundBtn.h"
#include "progress/document/GameProgress.h"
#include "services/backend/Payload.h"

namespace quillaby {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The real client against the real host.
class SyncTest : public testing::Test {
protected:
    static constexpr const char* PASSWORD = "open sesame";

    RunningBackend backend;
    Tested<Learner> tablet;
    Tested<Learner> phone;

    // Answers true for any request, so the device is cut off while the backend itself keeps
    // running for the other one.
    static inline const Dropped everything = [](const HttpRequest&) { return true; };
    // Drops just the upload of the whole document. The method is compared too, so reading the same
    // address gets through, and so does a longer path such as /api/progress/partial, which carries
    // the updates.
    static inline const Dropped documents = [](const HttpRequest& request) {
        return request.method == "PUT" && request.url.ends_with("/api/progress");
    };

    // The filter is in place before the launch, so it also applies to requests that the launch
    // itself makes. Without a second argument it is empty.
    void Begin(Learner& device, Dropped dropped = {}) {
        GoOnline(device, backend, std::move(dropped));
        device.Begin();
    }

    // The result is looked at three steps after the login is asked for. A failed ASSERT_TRUE
    // leaves only this helper, not the test that called it, and it compiles only because the
    // helper returns void.
    static void LogIn(Learner& device, const std::string& name) {
        device.Account().Login(name, PASSWORD);
        device.Step(3);
        ASSERT_TRUE(device.Account().IsLoggedIn());
    }

    static void Register(Learner& device, const std::string& name) {
        // Called for its effect on which run is current, since the result is dropped.
        // HttpManager::Instance() below must be the one of this device, not of the other.
        device.CurrentRun();
        const nlohmann::json request{{"username", name}, {"email", "parent@example.org"}, {"password", PASSWORD}};
        HttpManager::Instance().Post("/api/register", request.dump());
        LogIn(device, name);
    }

    static std::string Snapshot(Learner& device) {
        device.CurrentRun();
        return GameProgress().SaveGameData();
    }
};

TEST_F(SyncTest, ASecondDeviceFindsTheSameProgressWalletAndSettings) {
    Begin(tablet);
    tablet.Solve(0, 60);  // Reaches the host twice: in the first full upload, and from the queue.
    tablet.Earn("Tactics");
    Register(tablet, "נועה");
    // Solve() without a rate counts as 100, so puzzle 0 rises from its earlier 60.
    tablet.Solve(0);
    tablet.Solve(1, 80);
    for (const char* level : {"Piece Moves", "Game Basics", "Basic Checks And Mates"})
        tablet.BuyAtTheCitysPrice(level, Stage::Bronze);
    Game::Instance().GetGameData().MoveSpeed = 2.5F;
    Localized::Instance().SetLanguage(LanguageId::Hebrew);
    const std::string played = Snapshot(tablet);
    // The wallet is also compared as a number, with a tolerance of 1e-3, because the amount may be
    // rounded on its way through the document.
    const double exactCoins = WalletManager::Instance().GetAvailableInBronze();
    tablet.Quit();

    Begin(phone);
    LogIn(phone, "נועה");
    EXPECT_EQ(Snapshot(phone), played);
    EXPECT_NEAR(WalletManager::Instance().GetAvailableInBronze(), exactCoins, 1e-3);
    EXPECT_EQ(Game::Instance().GetGameData().MoveSpeed, 2.5F);
    EXPECT_EQ(Localized::Instance().getCurrentLanguage(), LanguageId::Hebrew);

    for (const Stage stage : {Stage::Bronze, Stage::Silver}) phone.BuyAtTheCitysPrice("Special Moves", stage);
    // The tablet is begun again without LogIn(), so the login has to come from what it stored, and
    // the phone's purchases have to arrive with it.
    Begin(tablet);
    EXPECT_TRUE(tablet.Account().IsLoggedIn());
    EXPECT_EQ(CityStagesManager::Instance().GetStage("Special Moves").Stage, Stage::Silver);
    // The Arena is not bought anywhere in this test, so its Bronze stage must come about without a
    // purchase.
    EXPECT_EQ(CityStagesManager::Instance().GetStage("Arena").Stage, Stage::Bronze);
}

TEST_F(SyncTest, WhatIsPlayedWhileTheHostIsDownCountsExactlyOnce) {
    Begin(tablet);
    const double earned = tablet.Earn("Tactics");
    Register(tablet, "omar");
    backend.Stop();
    tablet.Solve(0);
    tablet.BuyAtTheCitysPrice("Piece Moves", Stage::Bronze);
    tablet.Kill();

    Begin(tablet);
    EXPECT_FALSE(tablet.Account().IsLoggedIn());
    tablet.Solve(1);
    tablet.Quit();
    // The state in which the updates are still unsent. Putting it back later makes the tablet
    // forget that the host ever took them.
    const auto beforeAcknowledgement = tablet.host.preferences.stored;

    backend.Start();
    // The first round delivers the updates. The second starts from the same stored state and
    // delivers them again, as after an acknowledgement that got lost, and the host must not count
    // them twice.
    for (int delivery = 0; delivery < 2; ++delivery) {
        tablet.host.preferences.stored = beforeAcknowledgement;
        Begin(tablet);
        tablet.Quit();
    }
    Begin(tablet);
    tablet.Solve(2);
    EXPECT_TRUE(tablet.Stored("UNSENT_UPDATES")["updates"].empty());

    Begin(phone);
    LogIn(phone, "omar");
    // Three solves at 10 coins each, less the 256 paid for Piece Moves. An update counted twice
    // would shift the sum by 10 or by 256.
    EXPECT_EQ(phone.Bronze(), earned + 30 - 256);
    // One transaction for each Tactics puzzle, then four more: the solves of puzzles 0, 1 and 2
    // and the one purchase.
    EXPECT_EQ(WalletManager::Instance().Transactions, LevelFactory::GetLevel("Tactics")->GetTotalPuzzles() + 4);
    EXPECT_THAT((std::array{phone.Rate(0), phone.Rate(1), phone.Rate(2)}), ElementsAre(100, 100, 100));
}

TEST_F(SyncTest, AFirstUploadThatIsLostIsSentAgainBeforeAnyUpdate) {
    Begin(tablet);
    tablet.Solve(0);
    tablet.Quit();
    tablet.host.preferences.stored.erase("UNSENT_UPDATES");  // So that only the whole document carries that solve.
    Begin(tablet, documents);
    Register(tablet, "noa");
    // Progress made before the login is kept under the bare key. Registering moves it to the key
    // with the name, so that no later account on the tablet inherits it. The 10 coins are those of
    // puzzle 0.
    EXPECT_FALSE(tablet.host.preferences.stored.contains("PROGRESS_"));
    EXPECT_EQ(tablet.Stored("PROGRESS_noa")["wallet"]["Bronze"], 10);
    tablet.Solve(1);
    tablet.Kill();

    Begin(tablet, documents);
    tablet.Solve(2);
    // While the document is still owed, no update may go out ahead of it. The two that wait are
    // the solves of puzzles 1 and 2, the first of which also had to survive the Kill().
    EXPECT_TRUE(tablet.Sent("/api/progress/partial").empty());
    EXPECT_EQ(tablet.Stored("UNSENT_UPDATES")["updates"].size(), 2);
    EXPECT_THAT(tablet.TakeErrors(), testing::Each(HasSubstr("Failed to upload progress")));

    // Lifts the filter in the middle of the run, without a relaunch. The next solve is then enough
    // to get the document and after it the waiting updates through.
    GoOnline(tablet, backend);
    tablet.Solve(3);
    tablet.Step(3);
    EXPECT_TRUE(tablet.Stored("UNSENT_UPDATES")["updates"].empty());

    Begin(phone);
    LogIn(phone, "noa");
    // Four solves at 10 coins make 40. Puzzles 1 to 3 may be both in the document and in the
    // updates, so a higher sum would mean that one was counted twice.
    EXPECT_THAT((std::array{phone.Rate(0), phone.Rate(1), phone.Rate(2), phone.Rate(3), phone.Bronze()}),
                ElementsAre(100, 100, 100, 100, 40));
}

TEST_F(SyncTest, ADocumentThatAnotherDeviceForestalledArrivesAsUpdates) {
    Begin(tablet);
    tablet.Solve(0);
    tablet.Earn("Tactics");
    tablet.BuyAtTheCitysPrice("Piece Moves", Stage::Bronze);
    tablet.Quit();
    tablet.host.preferences.stored.erase("UNSENT_UPDATES");
    Begin(tablet, documents);
    Register(tablet, "noa");
    tablet.Solve(1);

    // The phone gets to the account while the tablet's document is still held back, and its solve
    // gives the account progress of its own. The tablet's late document must then not replace
    // puzzle 2.
    Begin(phone);
    LogIn(phone, "noa");
    phone.Solve(2);

    GoOnline(tablet, backend);
    tablet.Solve(3);
    tablet.Step(4);
    EXPECT_THAT(tablet.TakeErrors(), testing::Each(HasSubstr("Failed to upload progress")));
    EXPECT_THAT((std::array{tablet.Rate(0), tablet.Rate(1), tablet.Rate(2), tablet.Rate(3)}),
                ElementsAre(100, 100, 100, 100));
    EXPECT_EQ(CityStagesManager::Instance().GetStage("Piece Moves").Stage, Stage::Bronze);
    // Taken from the tablet once it has merged both sides. The phone has to arrive at the same
    // number after its relaunch, which shows that the two devices agree.
    const double coins = tablet.Bronze();

    phone.Quit();
    Begin(phone);
    EXPECT_THAT((std::array{phone.Rate(0), phone.Rate(1), phone.Rate(2), phone.Rate(3), phone.Bronze()}),
                ElementsAre(100, 100, 100, 100, coins));
    EXPECT_EQ(CityStagesManager::Instance().GetStage("Piece Moves").Stage, Stage::Bronze);
}

TEST_F(SyncTest, ADocumentOwedToOneAccountWaitsWhileAnotherPlays) {
    Begin(tablet);
    tablet.Solve(0);
    tablet.Quit();
    tablet.host.preferences.stored.erase("UNSENT_UPDATES");
    Begin(tablet, documents);
    Register(tablet, "anna");
    tablet.Solve(1);
    // The document is still owed when the account is left, so it has to be kept under that
    // account's name and wait for its next login.
    tablet.Account().Logout();
    EXPECT_THAT(tablet.TakeErrors(), testing::Each(HasSubstr("Failed to upload progress")));

    GoOnline(tablet, backend);
    Register(tablet, "boris");
    tablet.Solve(2);
    tablet.Account().Logout();
    LogIn(tablet, "anna");
    tablet.Step(4);
    // Puzzle 2 belongs to the other account and stays at 0 here. The 20 coins are the solves of
    // puzzles 0 and 1, the first of which was in the owed document alone.
    EXPECT_THAT((std::array{tablet.Rate(0), tablet.Rate(1), tablet.Rate(2), tablet.Bronze()}),
                ElementsAre(100, 100, 0, 20));

    Begin(phone);
    LogIn(phone, "boris");
    EXPECT_THAT((std::array{phone.Rate(0), phone.Rate(1), phone.Rate(2), phone.Bronze()}), ElementsAre(0, 0, 100, 10));
}

TEST_F(SyncTest, WhatTheScreenShowedOfflineStaysWhenTheAccountsCopyIsOlder) {
    Begin(tablet);
    Register(tablet, "omar");
    tablet.Solve(0);
    const double earned = tablet.Earn("Tactics");
    GoOnline(tablet, backend, everything);
    tablet.Solve(1);
    tablet.BuyAtTheCitysPrice("Piece Moves", Stage::Bronze);
    const double left = tablet.Bronze();
    // The two solves bring 10 each, so a balance below earned + 20 proves that the purchase took
    // coins. Otherwise the comparisons with this balance would say nothing about the purchase.
    ASSERT_LT(left, earned + 20);
    tablet.Kill();

    Begin(tablet, everything);
    EXPECT_THAT((std::array{tablet.Rate(0), tablet.Rate(1), tablet.Bronze()}), ElementsAre(100, 100, left));
    tablet.Solve(2);
    tablet.Kill();

    Begin(phone);
    LogIn(phone, "omar");
    phone.Solve(3);
    phone.Quit();

    Begin(tablet);
    // The check comes before the step, so it covers the very first picture after the launch,
    // before the account's older copy can have arrived, and then the frames in which it does
    // arrive. At no moment may a result or the bought stage drop back.
    for (int frame = 0; frame < 6; ++frame) {
        EXPECT_THAT((std::array{tablet.Rate(0), tablet.Rate(1), tablet.Rate(2)}), ElementsAre(100, 100, 100));
        EXPECT_EQ(CityStagesManager::Instance().GetStage("Piece Moves").Stage, Stage::Bronze);
        tablet.Step();
    }
    EXPECT_EQ(tablet.Rate(3), 100);
    const double coins = tablet.Bronze();
    tablet.Quit();

    Begin(phone);
    EXPECT_THAT((std::array{phone.Rate(0), phone.Rate(1), phone.Rate(2), phone.Bronze()}),
                ElementsAre(100, 100, 100, coins));
    EXPECT_EQ(CityStagesManager::Instance().GetStage("Piece Moves").Stage, Stage::Bronze);
}

TEST_F(SyncTest, WhatIsPlayedLoggedOutGoesToTheNextLoginAcrossRelaunches) {
    Begin(tablet);
    Register(tablet, "omar");
    tablet.Solve(0);
    // This login passes false as its last argument and does not outlast the run: after the
    // relaunch the tablet has to be logged out.
    tablet.Account().Login(LoginRequest{"omar", PASSWORD, "tablet", false});
    tablet.Step(3);
    tablet.Kill();

    Begin(tablet);
    ASSERT_FALSE(tablet.Account().IsLoggedIn());
    tablet.Solve(1);
    tablet.Kill();
    Begin(tablet);
    LogIn(tablet, "omar");
    tablet.Step(4);
    // Puzzle 1 was solved with nobody logged in and went through another relaunch before the login
    // took it over. Two solves make 20 coins.
    EXPECT_THAT((std::array{tablet.Rate(0), tablet.Rate(1), tablet.Bronze()}), ElementsAre(100, 100, 20));

    Begin(phone);
    LogIn(phone, "omar");
    EXPECT_THAT((std::array{phone.Rate(0), phone.Rate(1), phone.Bronze()}), ElementsAre(100, 100, 20));
}

TEST_F(SyncTest, TwoAccountsOnOneDeviceStayApart) {
    Begin(tablet);
    tablet.Solve(0);
    Register(tablet, "anna");
    // Takes the network away in the middle of the run and remembers it, so that the solve of
    // puzzle 1 has to wait on the device. It is back before the logout.
    const auto online = std::exchange(tablet.host.network.server, nullptr);
    tablet.Solve(1);
    tablet.host.network.server = online;
    tablet.Account().Logout();
    EXPECT_EQ(tablet.Bronze(), 0);

    Register(tablet, "boris");
    tablet.Solve(2, 40);
    tablet.Quit();
    Begin(tablet);
    // A rate of 40 brings 4 coins. Anything of the first account would show up as puzzles 0 and 1
    // or as 20 more coins.
    EXPECT_THAT((std::array{tablet.Rate(0), tablet.Rate(1), tablet.Rate(2), tablet.Bronze()}),
                ElementsAre(0, 0, 40, 4));

    tablet.Account().Logout();
    LogIn(tablet, "anna");
    tablet.Quit();
    Begin(tablet);
    EXPECT_THAT((std::array{tablet.Rate(0), tablet.Rate(1), tablet.Rate(2), tablet.Bronze()}),
                ElementsAre(100, 100, 0, 20));
}

TEST_F(SyncTest, AnEndedLoginLeadsToThePopUpAndTheTentAndLosesNothing) {
    // The most talkative setting, so that the check of the log at the end covers the debug lines
    // too.
    tablet.host.device.info.logLevel = LogLevel::Debug;
    Begin(tablet);
    Register(tablet, "omar");
    // Copied now, because the entry is gone from the preferences once the login has ended.
    const std::string token = tablet.host.preferences.stored.at("REFRESH_KEY");
    // Sent past the account object, so the host ends the login while the game still believes in
    // it. The next solve is what brings this to light.
    HttpManager::Instance().Post("/cp/logout", "{}");

    tablet.Solve(0);
    tablet.Wait(2s);
    EXPECT_TRUE(tablet.Reads("You were logged out"));
    tablet.Tap("Message/Close");
    tablet.WaitForScene("Tent");
    EXPECT_FALSE(tablet.Account().IsLoggedIn());
    EXPECT_FALSE(tablet.host.preferences.stored.contains("REFRESH_KEY"));

    LogIn(tablet, "omar");
    tablet.Quit();
    Begin(tablet);
    EXPECT_EQ(tablet.Rate(0), 100);
    for (const auto& line : tablet.host.device.log) {
        EXPECT_THAT(line.text, testing::Not(testing::AnyOf(HasSubstr(token), HasSubstr(PASSWORD))));
    }
}

TEST_F(SyncTest, TheTwoPuzzlesWithOneIdKeepTheirOwnResults) {
    // Looked up anew at each use rather than kept as a reference, because the same lookup has to
    // serve the tablet first and the phone later.
    const auto twin = [](int index) -> Puzzle& {
        return LevelFactory::GetLevel("Bonus")->GetSubLevel("Tiverun")->GetPuzzle(index);
    };
    Begin(tablet);
    Register(tablet, "omar");
    // Different rates, and the later index first, so that results which are swapped or merged
    // under the shared id cannot pass unnoticed.
    tablet.Solve(twin(4), 80);
    tablet.Solve(twin(2), 60);
    const std::string played = Snapshot(tablet);

    Begin(phone);
    LogIn(phone, "omar");
    EXPECT_EQ(Snapshot(phone), played);
    EXPECT_EQ(twin(2).Status.bestRate, 60);
    EXPECT_EQ(twin(4).Status.bestRate, 80);
}

TEST_F(SyncTest, TheDeveloperMigratesAnOldDocumentAndItsUpdatesWaitUntilThen) {
    // The host and the phone are given the same token, and this happens before Start() and
    // Begin(). The tablet gets none.
    backend.options.deployment.developerToken = phone.host.device.settings["QUILLABY_DEVELOPER_TOKEN"] =
        "for-developers";
    backend.Start();
    Begin(tablet);
    Register(tablet, "omar");
    std::vector<double> rates(LevelFactory::GetFirstSubLevel(LevelFactory::GetFirstLevel())->GetPuzzles().size());
    // One entry for each puzzle of the first sublevel, 0 except for puzzle 1. Its 60 matches the 6
    // coins in the wallet below.
    rates[1] = 60;
    const std::string old =
        fmt::format(R"({{"wallet":{{"Bronze":6}},"levels":[{{"LevelName":"Piece Moves","Stage":"Gold",
        "Sublevels":[{{"SublevelName":"Rook Moves","Progresses":{}}}]}}]}})",
                    nlohmann::json(rates).dump());
    HttpManager::Instance().Put("/api/progress", Json::ToText(Payload{old}));
    tablet.Solve(0);
    // The host holds a document of the old form, so this update has to stay on the tablet until
    // the migration is done.
    EXPECT_EQ(tablet.Stored("UNSENT_UPDATES")["updates"].size(), 1);

    Begin(phone);
    World::Instance().Scene().Child("Migrate").Tappable({1, 1}).Add<PlaygroundBtn>();
    phone.Tap("Migrate");
    phone.Step(3);

    tablet.Quit();
    Begin(tablet);
    // The 6 coins of the old document plus 10 for puzzle 0, which was solved before the migration
    // and counted after it.
    EXPECT_THAT((std::array{tablet.Rate(0), tablet.Rate(1), tablet.Bronze()}), ElementsAre(100, 60, 16));
    EXPECT_EQ(CityStagesManager::Instance().GetStage("Piece Moves").Stage, Stage::Gold);
}

}  // namespace
}  // namespace quillaby
