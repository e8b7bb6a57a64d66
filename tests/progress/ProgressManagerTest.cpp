/*
 * Checks what becomes of a learner's progress: how it is stored on the device, queued and sent,
 * and replaced by a document from the account. BeginLoggedIn launches with a stored token, Apply
 * hands a document straight to ProgressManager, and LastUpdates reads the latest partial upload. A
 * repeated Begin acts as a new launch over the same stored preferences, which is how the tests
 * find out what survives.
 */
#include "progress/Learner.h"
#include "progress/ProgressManager.h"
#include "progress/developer/BulkUpgrader.h"

namespace quillaby {
namespace {

using testing::ElementsAre;

class ProgressManagerTest : public LearnerTest {
protected:
    void BeginLoggedIn() {
        game.host.preferences.stored["REFRESH_KEY"] = "token";
        game.AnswerAllWith(200, R"({"profileId":"7"})");
        game.Begin();
    }

    nlohmann::ordered_json LastUpdates() {
        return nlohmann::ordered_json::parse(*game.Sent("/api/progress/partial").back().body);
    }

    static void Apply(std::string document) {
        ProgressManager::Instance().ProcessProgress({.progress = std::move(document)});
    }

    // Both puzzles carry the id BTIVERUN03, so their places in the lesson, 2 and 4, have to tell
    // them apart.
    static std::array<double, 2> TwinRates() {
        const SubLevel& lesson = *LevelFactory::GetLevel("Bonus")->GetSubLevel("Tiverun");
        return {lesson.GetPuzzle(2).Status.bestRate, lesson.GetPuzzle(4).Status.bestRate};
    }
};

TEST_F(ProgressManagerTest, StoresTheDocumentInItsFormBeforeAKillCanComeBetween) {
    game.Begin();
    game.Solve(0, 80);
    game.Buy("Piece Moves", Stage::Bronze, 1.5);
    // A kill instead of Quit: what is found below was already written by the solve and the
    // purchase.
    game.Kill();

    const auto stored = game.Stored(Learner::ANONYMOUS);
    // ordered_json keeps the order of members, so the comparison covers order and number format as
    // well as values.
    EXPECT_THAT(
        stored.dump(),
        testing::StartsWith(
            R"({"version":"2.0","lastUpdated":0,"updates":0,"levels":[{"LevelName":"Piece Moves","Stage":"Bronze",)"
            R"("Sublevels":[{"SublevelName":"Rook Moves","Puzzles":[{"id":"PMR1","rate":80.0,"tries":2,"time":0}]}]},)"));
    EXPECT_EQ(stored["levels"][4].dump(), R"({"LevelName":"Arena","Stage":"Ruin","Sublevels":[]})");
    EXPECT_EQ(stored["wallet"].dump(), R"({"Bronze":7.0,"Silver":0.0,"Gold":0.0,"Diamonds":0,"Transactions":2})");
    EXPECT_EQ(game.Stored("UNSENT_UPDATES")["updates"].size(), 2);
    EXPECT_TRUE(game.Sent("/api/progress").empty());
}

TEST_F(ProgressManagerTest, ALaunchThatGetsNoUsableAnswerShowsAndKeepsTheDevicesProgress) {
    game.Begin();
    game.Solve(0);
    game.host.preferences.stored["REFRESH_KEY"] = "token";
    const auto before = game.Stored(Learner::ANONYMOUS);

    const auto never = [](const HttpRequest&) { return Pending<HttpResponse>(); };
    // The status is 200, but the body breaks off inside the progress text.
    const auto cutShort = [&] { game.AnswerAllWith(200, R"({"profileId":"7","progress":"{\"levels\":[)"); };
    for (const Action& arrange : {Action([] {}), Action([&] { game.AnswerAllWith(500); }),
                                  Action([&] { game.host.network.server = never; }), Action(cutShort)}) {
        arrange();
        game.Begin();
        EXPECT_EQ(game.Rate(0), 100);
        game.Quit();
        EXPECT_EQ(game.Stored(Learner::ANONYMOUS), before);
    }
}

TEST_F(ProgressManagerTest, KeepsWhatItCannotReadAsideEveryTime) {
    auto& stored = game.host.preferences.stored;
    // The first text is not complete JSON; the second is, but its stage "gold" is not an accepted
    // name. Both must be treated alike.
    for (const char* damaged : {"{\"levels\":[", R"({"levels":[{"LevelName":"Draws","Stage":"gold"}]})"}) {
        stored[Learner::ANONYMOUS] = damaged;
        stored["UNSENT_UPDATES"] = R"({"updates":3})";
        game.Begin();
        // Solving saves a new document under the same key, which would overwrite the unreadable
        // one if it had not been set aside.
        game.Solve(0);
        EXPECT_THAT(game.TakeErrors(), testing::Contains(std::string("Failed to parse json: ") + damaged));
    }
    EXPECT_EQ(stored.at("UNREADABLE_PROGRESS_Anonymous"), "{\"levels\":[");
    EXPECT_THAT(stored.at("UNREADABLE_PROGRESS_Anonymous_2"), testing::HasSubstr("gold"));
    EXPECT_EQ(stored.at("UNREADABLE_UNSENT_UPDATES"), R"({"updates":3})");
}

TEST_F(ProgressManagerTest, ADocumentReplacesTheModelWholeOrNotAtAll) {
    game.Begin();
    game.Solve(1);
    // The text stops inside the last level's Stage, so one ending makes it acceptable and the
    // other does not. As that stage comes last, anything applied on the way would show: 99 coins,
    // or Draws at Gold.
    const std::string document = R"({"wallet":{"Bronze":99},"levels":[{"LevelName":"Draws","Stage":"Gold","Sublevels":[
        {"Puzzles":[{"id":"PMR1","rate":20}]},{"Puzzles":[{"id":"PMR1","rate":60,"tries":9}]}]},{"Stage":")";
    const auto draws = [] { return CityStagesManager::Instance().GetStage("Draws").Stage; };

    Apply(document + R"(Diamond"}]})");
    EXPECT_EQ(game.TakeErrors().size(), 2);
    EXPECT_THAT((std::array{game.Bronze(), game.Rate(0), game.Rate(1)}), ElementsAre(10, 0, 100));
    EXPECT_EQ(draws(), Stage::Ruin);

    Apply(document + R"(Ruin"}]})");
    // PMR1 appears with 20 and with 60, and the entry with 60 and its 9 tries counts. Puzzle 1 is
    // not in the document and falls back to 0.
    EXPECT_THAT((std::array{game.Bronze(), game.Rate(0), game.Rate(1)}), ElementsAre(99, 60, 0));
    EXPECT_EQ(game.Exercise(0).Status.Attempts, 9);
    EXPECT_EQ(draws(), Stage::Gold);
}

TEST_F(ProgressManagerTest, TheTwoPuzzlesWithOneIdKeepTheirPlaces) {
    game.Begin();
    game.Solve(LevelFactory::GetLevel("Bonus")->GetSubLevel("Tiverun")->GetPuzzle(2), 60);
    game.Begin();
    EXPECT_THAT(TwinRates(), ElementsAre(60, 0));

    ProgressManager::Instance().ResetProgress();
    EXPECT_THAT(TwinRates(), ElementsAre(0, 0));
    // A single entry for the shared id goes to the later of the two puzzles.
    Apply(R"({"levels":[{"Stage":"Ruin","Sublevels":[{"Puzzles":[{"id":"BTIVERUN03","rate":80}]}]}]})");
    EXPECT_THAT(TwinRates(), ElementsAre(0, 80));
}

TEST_F(ProgressManagerTest, SendsUpdatesInTheirFormUntilTheirIdsAreAcknowledged) {
    BeginLoggedIn();
    game.Solve(0);
    game.Buy("Draws", Stage::Silver, 4);
    auto sent = LastUpdates();
    // The ids are taken out and blanked, so the rest can be compared as fixed text.
    const std::string solveId = std::exchange(sent["updates"][0]["id"], "");
    const std::string buildId = std::exchange(sent["updates"][1]["id"], "");
    EXPECT_EQ(
        sent.dump(),
        R"({"updates":[{"id":"","type":"SOLVE","level":"Piece Moves","stage":"","sublevel":"Rook Moves",)"
        R"("puzzleProgress":{"id":"PMR1","rate":100.0,"tries":1,"time":0},)"
        R"("moneyDelta":[{"CoinType":1,"Amount":10.000000149011612}]},)"
        R"({"id":"","type":"BUILD","level":"Draws","stage":"Silver","sublevel":"",)"
        R"("puzzleProgress":{"id":"","rate":0.0,"tries":0,"time":0},"moneyDelta":[{"CoinType":1,"Amount":-4.0}]}]})");

    // An id that was never sent is passed over, and the solve leaves the queue. The purchase was
    // not named, so it is sent again.
    game.AnswerAllWith(200, R"({"updatesReceived":["unknown",")" + solveId + R"("]})");
    ProgressManager::Instance().SaveProgress(false);
    game.Step(2);
    game.Quit();
    ASSERT_EQ(LastUpdates()["updates"].size(), 1);
    EXPECT_EQ(LastUpdates()["updates"][0]["id"], buildId);
}

TEST_F(ProgressManagerTest, TakesTheAccountsCopyOnlyOnceItHoldsAllThatTheScreenShowed) {
    BeginLoggedIn();
    game.host.network.server = nullptr;
    game.Solve(0);

    const auto answer = [&](std::vector<int> solved) {
        nlohmann::json puzzles = nlohmann::json::array();
        for (const int index : solved) puzzles.push_back({{"id", game.Exercise(index).Id}, {"rate", 100}});
        const nlohmann::json lesson{{"SublevelName", "Rook Moves"}, {"Puzzles", puzzles}};
        const nlohmann::json level{{"LevelName", "Piece Moves"}, {"Stage", "Ruin"}, {"Sublevels", {lesson}}};
        const nlohmann::json document{{"levels", {level}}};
        return HttpResponse::Answer(200, nlohmann::json{{"profileId", "7"}, {"progress", document.dump()}}.dump());
    };
    // Each request for the account's copy stays open until the test completes it, which leaves
    // room for a solve between question and answer.
    std::vector<Pending<HttpResponse>> copies;
    game.host.network.server = [&](const HttpRequest& request) {
        // This copy holds puzzle 2 but not 0, which the device shows as solved, so it must not be
        // taken.
        if (request.url.ends_with("/api/settings")) return Pending<HttpResponse>::Done(answer({2}));
        if (request.url.ends_with("/api/progress")) return copies.emplace_back();
        if (!request.url.ends_with("/api/progress/partial"))
            return Pending<HttpResponse>::Done(HttpResponse::Answer(200, "{}"));
        nlohmann::json received = nlohmann::json::array();
        const auto sent = nlohmann::json::parse(*request.body);
        for (const auto& update : sent["updates"]) received.push_back(update["id"]);
        return Pending<HttpResponse>::Done(
            HttpResponse::Answer(200, nlohmann::json{{"updatesReceived", received}}.dump()));
    };
    game.Begin();
    game.Step(3);
    EXPECT_THAT((std::array{game.Rate(0), game.Rate(2)}), ElementsAre(100, 0));
    ASSERT_EQ(copies.size(), 1);

    game.Solve(1);
    // Puzzle 1 was solved while this copy was under way. The copy lacks it, so it is dropped and a
    // second one is requested.
    copies[0].Complete(answer({0, 2}));
    game.Step(2);
    EXPECT_THAT((std::array{game.Rate(0), game.Rate(1), game.Rate(2)}), ElementsAre(100, 100, 0));
    ASSERT_EQ(copies.size(), 2);

    copies[1].Complete(answer({0, 1, 2}));
    game.Step(2);
    EXPECT_THAT((std::array{game.Rate(0), game.Rate(1), game.Rate(2)}), ElementsAre(100, 100, 100));
    // The server holds references to copies and answer, which end with this body, while game lives
    // on until the fixture is destroyed.
    game.host.network.server = nullptr;
}

TEST_F(ProgressManagerTest, AQueueThatNamesNoAccountGoesToTheNextLogin) {
    game.host.preferences.stored["UNSENT_UPDATES"] = R"({"updates":[{"id":"old","type":"SOLVE"}]})";
    BeginLoggedIn();
    // The address part also matches /api/progress/partial, so no upload has gone out before Quit.
    EXPECT_TRUE(game.Sent("/api/progress").empty());
    game.Quit();
    EXPECT_EQ(LastUpdates()["updates"][0]["id"], "old");
}

TEST_F(ProgressManagerTest, PointsAtTheFirstLessonWithAnUnsolvedPuzzle) {
    game.Begin();
    const ProgressManager& progress = ProgressManager::Instance();
    const auto finish = [](const auto& puzzles) {
        // A rate of 20 is enough to count as solved.
        for (const auto& puzzle : puzzles) ProgressManager::SetPuzzle(*puzzle, 20);
    };
    finish(progress.GetNextSubLevel("Piece Moves")->GetPuzzles());
    EXPECT_EQ(progress.GetNextSubLevel("Piece Moves")->Name, "Bishop Moves");

    for (int level = 0; level < 4; ++level) finish(progress.GetNextLevel()->GetPuzzles());
    EXPECT_EQ(progress.GetNextLevel()->Name(), "Tactics");
    EXPECT_EQ(progress.GetNextSubLevel("Piece Moves"), LevelFactory::GetFirstLevel().GetAllSubLevels().back().get());

    // Four rounds above and these five finish nine levels, after which there is no next one.
    for (int level = 0; level < 5; ++level) finish(progress.GetNextLevel()->GetPuzzles());
    EXPECT_EQ(progress.GetNextLevel(), nullptr);
}

TEST_F(ProgressManagerTest, TheMigrationGoesByTheParsedVersionAndSendsNothingAfterADamagedDocument) {
    game.Begin();
    // The spaces around the colons matter: a text search for "version":"2.0" would miss them, yet
    // a current document has to come back unchanged.
    const std::string current = R"({ "version" : "2.0", "levels" : [] })";
    BulkUpgrade bulk{{{1, current}, {2, R"({"levels":[{"LevelName":"Lost","Stage":"Gold"},{"LevelName":"Piece Moves",
        "Stage":"Silver","Sublevels":[{"SublevelName":"Rook Moves","Progresses":[100]}]}]})"}}};
    BulkUpgrader::DoBulkUpgrade(bulk);
    EXPECT_EQ(bulk.tasks[0].data, current);
    // The old form gives one figure for a lesson with more puzzles, so PMR1 stays at 0 while the
    // stage Silver is kept. The unknown level Lost disappears, and all ten levels are written.
    EXPECT_THAT(game.TakeErrors(), ElementsAre("Discrepancy! Rook Moves"));
    const auto converted = Json::FromText<GameProgress>(bulk.tasks[1].data);
    EXPECT_EQ(converted.levels.size(), 10);
    EXPECT_EQ(converted.levels[0].Stage, "Silver");
    EXPECT_EQ(converted.GetPuzzlesMap().at("PMR1").rate, 0);

    game.AnswerAllWith(200, R"({"tasks":[{"id":1,"data":"{"}]})");
    BulkUpgrader::DoUpgrade();
    game.Step(2);
    // The one request is the one that fetched the tasks; no result follows it.
    EXPECT_EQ(game.Sent("/api/progress/bulk").size(), 1);
    EXPECT_EQ(game.TakeErrors().size(), 1);
}

}  // namespace
}  // namespace quillaby
