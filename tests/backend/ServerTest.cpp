/*
 * Sends signed HTTP requests to a real server in the same process and checks statuses, answers and
 * what the accounts then hold. Most tests join a player for a token, keep a whole document, upload
 * single updates and read the progress back through WorthOf, RateOf and StageOf. A document has to
 * be kept first, since updates are not taken before that and the progress is an empty string.
 * Tests that change the options call backend.Start() again, which replaces the server but leaves
 * its data folder in place.
 */
#include <array>
#include <atomic>
#include <cmath>
#include <fstream>
#include <map>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "backend/OnlinePlayer.h"
#include "hosts/desktop/services/OpenSslCrypto.h"
#include "hosts/desktop/services/SqliteFile.h"
#include "runtime/base/Text.h"

namespace quillaby {
namespace {

/// The host as a client other than the game sees it.
class ServerTest : public testing::Test {
protected:
    using Body = nlohmann::json;

    // A status of 0 means that no HTTP answer came at all.
    struct Answer {
        int status = 0;
        std::string body;
    };

    RunningBackend backend;

    // Builds a request as the server demands it: an enciphered time, a nonce, a device and, for a
    // body, a signature. The second argument to AesEncrypt is the Nonce header filled up with the
    // letter A to sixteen characters, so the two must change together.
    httplib::Request Signed(std::string method, std::string path, std::string body, const std::string& token = "",
                            const std::string& device = "tablet") const {
        const auto encipher = [&](std::string_view text) {
            return Text::Base64(
                OpenSslCrypto().AesEncrypt(backend.options.deployment.signingKey, "123456AAAAAAAAAA", text));
        };
        const std::string ts = encipher("1800000000000");
        httplib::Request request{.method = std::move(method), .path = std::move(path), .body = std::move(body)};
        request.headers = {
            {"ts", ts}, {"Nonce", "123456"}, {"Device-Id", device}, {"Content-Type", "application/json"}};
        // The signature enciphers the hex digest of the body, an underscore and the already
        // enciphered time. For the body "{}" that is the digest of "{}_" followed by the ts
        // header. A request without a body goes unsigned.
        if (!request.body.empty())
            request.set_header("signature", encipher(Text::Hex(OpenSslCrypto().Sha256(request.body + '_' + ts))));
        if (!token.empty()) request.set_header("Bearer-Token", token);
        return request;
    }

    Answer Send(const httplib::Request& request) const {
        // Reads the port anew for each request, because a restarted server may listen on another
        // one.
        const auto result = httplib::Client("127.0.0.1", backend.port).send(request);
        return result ? Answer{result->status, result->body} : Answer{};
    }

    static std::string Credentials(const std::string& name, const std::string& password = "open sesame") {
        return Body{{"username", name}, {"email", "parent@example.org"}, {"password", password}}.dump();
    }

    /// Registers, logs in, and returns the token.
    std::string Join(const std::string& name, const std::string& device = "tablet") const {
        // The answer is ignored on purpose of reuse: a second call with the same name is refused
        // with 409 and then simply logs in, which gives one account two tokens. If the login
        // fails, the lookup of refreshToken throws.
        Send(Signed("POST", "/api/register", Credentials(name)));
        return Body::parse(Send(Signed("POST", "/api/authenticate", Credentials(name), "", device)).body)
            .at("refreshToken");
    }

    // The level and lesson are fixed, even for puzzles of the bishop such as PMB4. The claimed
    // bronze is only what the device says; the tests show that the account is paid by puzzle and
    // rate.
    static Body Solved(const std::string& id, const std::string& puzzle, double rate, double bronze) {
        return {{"id", id},
                {"type", "SOLVE"},
                {"level", "Piece Moves"},
                {"sublevel", "Rook Moves"},
                {"puzzleProgress", {{"id", puzzle}, {"rate", rate}}},
                {"moneyDelta", {{{"CoinType", 1}, {"Amount", bronze}}}}};
    }

    static Body Built(const std::string& id, const std::string& stage, double bronze,
                      const std::string& level = "Piece Moves") {
        // The price goes in as a negative amount. The braces around the coin object make
        // moneyDelta a list with one entry.
        return {{"id", id},
                {"type", "BUILD"},
                {"level", level},
                {"stage", stage},
                {"moneyDelta", {{{"CoinType", 1}, {"Amount", -bronze}}}}};
    }

    Answer Upload(const std::string& token, const std::vector<Body>& updates) const {
        return Send(Signed("PUT", "/api/progress/partial", Body{{"updates", updates}}.dump(), token));
    }

    std::string ProgressOf(const std::string& token) const {
        // The progress is itself a JSON document inside a string, so callers parse it a second
        // time. It is empty until a document has been kept, and parsing that would throw in
        // WorthOf, RateOf and StageOf.
        return Body::parse(Send(Signed("GET", "/api/progress", "", token)).body).at("progress");
    }

    /// What the wallet is worth in bronze, rounded as the game shows it: rewards are sums of single-precision shares.
    double WorthOf(const std::string& token) const {
        const Body wallet = Body::parse(ProgressOf(token))["wallet"];
        // A silver coin counts as two bronze and a gold one as four.
        return std::nearbyint(wallet["Bronze"].get<double>() + 2 * wallet["Silver"].get<double>() +
                              4 * wallet["Gold"].get<double>());
    }

    double RateOf(const std::string& token, const std::string& puzzle) const {
        const Body progress = Body::parse(ProgressOf(token));
        for (const auto& level : progress["levels"]) {
            for (const auto& lesson : level["Sublevels"]) {
                for (const auto& result : lesson["Puzzles"]) {
                    if (result["id"] == puzzle) return result["rate"];
                }
            }
        }
        // A puzzle without a result reads the same as one with a rate of 0.
        return 0;
    }

    std::string StageOf(const std::string& token, const std::string& level) const {
        const Body progress = Body::parse(ProgressOf(token));
        for (const auto& record : progress["levels"]) {
            if (record["LevelName"] == level) return record["Stage"];
        }
        // A level without a record counts as not built, so this answer does not prove that a
        // record exists.
        return "Ruin";
    }

    /// What the city asks for the first stage of the first level's building.
    static constexpr double PYRAMID_BRONZE = 256;
    /// The first lesson solved, and most of the bishop's first puzzles: 12 bronze, 3 silver and 3 gold rewards of ten.
    inline static const std::map<std::string, double> RICHES{
        {"PMR1", 100},   {"PMR101", 100}, {"PMR102", 100}, {"PMR103", 100}, {"PMR2", 100}, {"PMR201", 100},
        {"PMR202", 100}, {"PMR203", 100}, {"PMR3", 100},   {"PMR5", 100},   {"PMR6", 100}, {"PMR7", 100},
        {"PMR4", 100},   {"PMB1", 100},   {"PMB2", 100},   {"PMB201", 100}, {"PMB3", 100}, {"PMB301", 100}};
    // Comes to 120 + 60 + 120 = 300, enough for the first stage at 256 with 44 left over.
    static constexpr double RICHES_WORTH = 120 + 2 * 30 + 4 * 30;

    /// A document with a wallet of bronze and results in the first lesson.
    static Body Document(double bronze, const std::map<std::string, double>& rates = {},
                         const std::string& stage = "Ruin") {
        // Starts as an explicit array, so that a document without results holds an empty list
        // instead of null.
        Body puzzles = Body::array();
        for (const auto& [id, rate] : rates) puzzles.push_back({{"id", id}, {"rate", rate}, {"tries", 1}, {"time", 0}});
        return {{"version", "2.0"},
                {"levels",
                 {{{"LevelName", "Piece Moves"},
                   {"Stage", stage},
                   {"Sublevels", {{{"SublevelName", "Rook Moves"}, {"Puzzles", puzzles}}}}}}},
                {"wallet", {{"Bronze", bronze}, {"Silver", 0}, {"Gold", 0}, {"Diamonds", 0}, {"Transactions", 0}}}};
    }

    void Keep(const std::string& token, const Body& document) const {
        // The document travels as a string within the body, hence the two dumps. The answer is not
        // checked, so a refused document shows only in later readings.
        Send(Signed("PUT", "/api/progress", Body{{"data", document.dump()}}.dump(), token));
    }
};

TEST_F(ServerTest, RefusesWhatWasNotSignedAsItIsSent) {
    // This request needs no token and passes as it stands, so each refusal below comes from the
    // one thing that was changed.
    const httplib::Request sound = Signed("POST", "/cp/logout", "{}");
    EXPECT_EQ(Send(sound).status, 200);

    // An empty value stands for a missing header. Among the others are a time that was not
    // enciphered, a signature that deciphers well but holds the time instead of a digest, and the
    // nonce "123456A", which filled up with A would give the same sixteen characters as the right
    // one.
    const std::vector<std::pair<std::string, std::string>> forgeries{{"ts", ""},
                                                                     {"ts", "1800000000000"},
                                                                     {"ts", "AAAAAAAAAAAAAAAAAAAAAA=="},
                                                                     {"signature", ""},
                                                                     {"signature", sound.get_header_value("ts")},
                                                                     {"Nonce", ""},
                                                                     {"Nonce", "123457"},
                                                                     {"Nonce", "123456A"}};
    for (const auto& [header, value] : forgeries) {
        httplib::Request forged = sound;
        // set_header adds to the headers without replacing, so the old value has to go first.
        forged.headers.erase(header);
        if (!value.empty()) forged.set_header(header, value);
        EXPECT_EQ(Send(forged).status, 400) << header << ": " << value;
    }

    httplib::Request altered = sound;
    // The same JSON value in other bytes: the signature covers the text as sent, not its meaning.
    altered.body = "{ }";
    EXPECT_EQ(Send(altered).status, 400);
    EXPECT_EQ(Send({.method = "GET", .path = "/api/config?scene=Main"}).status, 400);
}

TEST_F(ServerTest, AnswersEachMistakeWithItsStatusAndChangesNothing) {
    // The quote and the SQL in the name must be stored as plain text; the conflict and the wrong
    // password below show that the account exists under exactly this name.
    const std::string name = "robert'); DROP TABLE accounts;--";
    const std::string token = Join(name);
    // The brackets sit inside the data string, so the body itself is shallow and the depth is met
    // only when the inner document is parsed. At 200,000 characters it stays well under the size
    // that is answered with 413.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    const std::vector<std::pair<int, httplib::Request>> cases{
        {409, Signed("POST", "/api/register", Credentials(name))},
        {400, Signed("POST", "/api/register", Credentials("anna", "abc"))},
        {400, Signed("POST", "/api/register", R"({"username":7})")},
        {401, Signed("POST", "/api/authenticate", Credentials(name, "wrong"))},
        {401, Signed("POST", "/api/authenticate", Credentials("' OR 1=1 --"))},
        {400, Signed("POST", "/api/authenticate", "{}")},
        {401, Signed("GET", "/api/settings", "")},
        {401, Signed("PUT", "/api/progress", R"({"data":"{}"})", "unknown")},
        {400, Signed("PUT", "/api/progress", "{\"data\":", token)},
        {400, Signed("PUT", "/api/progress", R"({"data":"not a document"})", token)},
        {400, Signed("PUT", "/api/progress", R"({"data":"{\"a\":)" + deep + R"(}"})", token)},
        {413, Signed("PUT", "/api/settings", std::string(2'000'000, ' '), token)},
        {400, Signed("PUT", "/api/progress/partial", R"({"updates":[1]})", token)},
        {401, Signed("GET", "/api/progress/bulk", "")},
        {403, Signed("PUT", "/api/progress/bulk", R"({"tasks":[{"id":1,"data":"{}"}]})", token)},
        {404, Signed("GET", "/api/accounts", "", token)},
        {200, Signed("GET", "/api/config?scene=Rook%20Moves_Solve", "")},
        {200, Signed("POST", "/api/log", R"({"entries":[{"message":"Hello","timestamp":1}]})")},
    };
    for (const auto& [status, request] : cases) {
        EXPECT_EQ(Send(request).status, status) << request.path << ' ' << request.body.substr(0, 60);
    }
    // One unknown stage turns down the whole upload, including the sound update before it.
    EXPECT_EQ(Upload(token, {Solved("a", "PMR1", 100, 10), Built("b", "Diamond", 1)}).status, 400);
    EXPECT_EQ(Upload(token, {}).status, 200);
    EXPECT_EQ(ProgressOf(token), "");
}

TEST_F(ServerTest, PaysWhatTheCatalogueSaysWhateverTheDeviceClaims) {
    const std::string token = Join("omar");
    // Without a document the update is not acknowledged, and the account stays empty.
    EXPECT_EQ(Upload(token, {Solved("early", "PMR1", 100, 10)}).body, R"({"updatesReceived":[]})");
    EXPECT_EQ(ProgressOf(token), "");

    Keep(token, Document(5000, {{"PMR1", 40}}));
    // The 5000 bronze of the document are ignored. A rate of 40 on a puzzle worth 10 pays 4.
    EXPECT_EQ(WorthOf(token), 4);
    // Only a rise in the rate is paid. PMR1 goes from 40 to 60 and then to 100, which adds 2 and
    // 4; the later 80 adds nothing. PMR2 adds 10, the unknown PMR99 nothing, and 20 bronze do not
    // buy a stage that costs 256, whatever price the update names. That makes 4 + 2 + 4 + 10 = 20.
    const Answer answer =
        Upload(token, {Solved("a", "PMR1", 60, 5000), Solved("b", "PMR1", 100, 10), Solved("c", "PMR1", 80, 8),
                       Solved("d", "PMR2", 100, -3), Solved("e", "PMR99", 100, 10), Built("f", "Bronze", 1)});
    EXPECT_EQ(answer.body, R"({"updatesReceived":["a","b","c","d","e","f"]})");
    EXPECT_EQ(WorthOf(token), 20);
    EXPECT_EQ(StageOf(token, "Piece Moves"), "Ruin");

    // An id counts once, even with a result that would raise something, but another account's ids are its own.
    const std::string other = Join("anna");
    Keep(other, Document(0));
    // The first account has already used the id "a", so its new result for PMR102 is dropped; the
    // second account gets its 10.
    for (const std::string& account : {token, other}) Upload(account, {Solved("a", "PMR102", 100, 10)});
    EXPECT_EQ(WorthOf(token), 20);
    EXPECT_EQ(WorthOf(other), 10);
}

TEST_F(ServerTest, SellsEachStageInTurnAtTheCitysPriceWhileTheWalletPays) {
    const std::string token = Join("omar");
    Keep(token, Document(0, RICHES));
    EXPECT_EQ(WorthOf(token), RICHES_WORTH);
    // Only "a" succeeds: Silver cannot come before Bronze, Bronze is not sold twice, and the 44
    // left from 300 do not pay for Silver. The claimed price of 1 changes nothing, as 256 are
    // taken.
    Upload(token, {Built("skips", "Silver", PYRAMID_BRONZE), Built("a", "Bronze", 1), Built("again", "Bronze", 1),
                   Built("unpaid", "Silver", 5)});
    EXPECT_EQ(WorthOf(token), RICHES_WORTH - PYRAMID_BRONZE);
    EXPECT_EQ(StageOf(token, "Piece Moves"), "Bronze");
    // PMB4 is paid 20, although the device claims 10. The building in the Arena is acknowledged
    // too, yet its stage stays Ruin.
    const auto upload = Upload(token, {Solved("b", "PMB4", 100, 10), Built("arena", "Bronze", 0, "Arena")});
    EXPECT_EQ(upload.body, R"({"updatesReceived":["b","arena"]})");
    EXPECT_EQ(WorthOf(token), RICHES_WORTH - PYRAMID_BRONZE + 20);
    EXPECT_EQ(StageOf(token, "Arena"), "Ruin");
}

TEST_F(ServerTest, AWholeDocumentThatComesLateOnlyAddsToTheAccounts) {
    const std::string tablet = Join("omar", "tablet");
    const std::string phone = Join("omar", "phone");
    const Body before = Document(0, {{"PMR1", 60}, {"PMR2", 100}});
    Keep(tablet, before);
    Upload(tablet, {Solved("a", "PMR1", 100, 4), Solved("b", "PMR101", 80, 8)});
    // The document pays 6 for PMR1 at 60 and 10 for PMR2. The updates add the missing 4 of PMR1
    // and 8 for PMR101.
    EXPECT_EQ(WorthOf(tablet), 6 + 10 + 4 + 8);

    // Sent again by the tablet, and by a phone that logged in before the first one arrived.
    Keep(tablet, before);
    // Results merge by the higher rate, so the older document lowers nothing and this one raises
    // PMR101 from 80 to 100. Its stage is charged like a purchase, which leaves 300 - 256 = 44.
    Keep(phone, Document(0, RICHES, "Bronze"));
    EXPECT_THAT((std::array{RateOf(tablet, "PMR1"), RateOf(tablet, "PMR101"), RateOf(tablet, "PMB3")}),
                testing::Each(100));
    EXPECT_EQ(StageOf(tablet, "Piece Moves"), "Bronze");
    EXPECT_EQ(WorthOf(tablet), RICHES_WORTH - PYRAMID_BRONZE);
}

TEST_F(ServerTest, UploadsSideBySideLoseNothingAndCountNothingTwice) {
    const std::string token = Join("omar");
    Keep(token, Document(0));
    {
        // The inner block matters: the threads join when the vector is destroyed, so every upload
        // is finished before the restart.
        std::vector<std::jthread> devices;
        for (const char* id : {"PMR101", "PMR102", "PMR103", "PMR2", "PMR201", "PMR202"}) {
            // The id is captured by value, since the loop variable moves on while the thread runs.
            devices.emplace_back([&, id] {
                EXPECT_EQ(Upload(token, {Solved("shared", "PMR1", 100, 10), Solved(id, id, 20, 1)}).status, 200);
            });
        }
    }
    // The old server is destroyed before the new one opens the same folder, so the sum below is
    // read from what was stored.
    backend.Start();
    // The shared update pays its 10 once although six uploads carry it, and six puzzles at a rate
    // of 20 pay 2 each, 22 in all.
    EXPECT_EQ(WorthOf(token), 10 + 6 * 2);
}

TEST_F(ServerTest, LogoutEndsOnlyTheLoginThatItCarriesAndTheFileHoldsNoSecret) {
    const std::string tablet = Join("omar", "tablet");
    const std::string phone = Join("omar", "phone");
    // Names the device but carries no token, so the tablet's login must survive.
    Send(Signed("POST", "/cp/logout", "{}", "", "tablet"));
    EXPECT_EQ(Send(Signed("GET", "/api/settings", "", tablet)).status, 200);
    // Carries the tablet's token under the phone's device id: the token decides which login ends.
    EXPECT_EQ(Send(Signed("POST", "/cp/logout", "{}", tablet, "phone")).status, 200);
    EXPECT_EQ(Send(Signed("GET", "/api/settings", "", tablet)).status, 401);
    EXPECT_EQ(Send(Signed("GET", "/api/settings", "", phone)).status, 200);

    std::ifstream file(backend.options.data / "accounts.sqlite", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    // Finding the password hash shows that the bytes read do contain the account, which gives the
    // two searches after it their weight. The phone's token is still valid at this point and yet
    // does not appear.
    EXPECT_NE(bytes.find("$argon2id$"), std::string::npos);
    EXPECT_EQ(bytes.find("open sesame"), std::string::npos);
    EXPECT_EQ(bytes.find(phone), std::string::npos);
}

TEST_F(ServerTest, AGuesserOfPasswordsIsMadeToWaitLongerAndLonger) {
    // Atomic, because the server may read the clock on its own threads while the test moves it.
    std::atomic now = backend::Limits::Clock::now();
    backend.options.limits.failedLoginsAllowed = 2;
    backend.options.limits.now = [&] { return now.load(); };
    backend.Start();
    Join("omar");
    const auto attempt = [&](const std::string& name, const std::string& password) {
        return Send(Signed("POST", "/api/authenticate", Credentials(name, password))).status;
    };
    // Two failures are allowed, after which even the right password gets 429, while another name
    // is not held up. After one second a single try is let through; as it fails, the next wait is
    // longer, so one more second is too short and two are enough. The successful login clears the
    // count, and the last wrong password gets 401 again.
    EXPECT_EQ(attempt("omar", "wrong"), 401);
    EXPECT_EQ(attempt("omar", "wrong"), 401);
    EXPECT_EQ(attempt("omar", "open sesame"), 429);
    EXPECT_EQ(attempt("anna", "wrong"), 401);
    now = now.load() + 1s;
    EXPECT_EQ(attempt("omar", "wrong"), 401);
    now = now.load() + 1s;
    EXPECT_EQ(attempt("omar", "open sesame"), 429);
    now = now.load() + 1s;
    EXPECT_EQ(attempt("omar", "open sesame"), 200);
    EXPECT_EQ(attempt("omar", "wrong"), 401);
}

TEST_F(ServerTest, TheRemoteLogKeepsTheNewestRowsOfEachDeviceAndInAll) {
    backend.options.limits.logRowsPerDevice = 3;
    backend.options.limits.logRows = 5;
    backend.Start();
    const auto post = [&](const std::string& device, int number) {
        const Body entries{{"entries", {{{"message", std::to_string(number)}, {"timestamp", number}}}}};
        Send(Signed("POST", "/api/log", entries.dump(), "", device));
    };
    // The limit of three per device leaves tablet 3 to 5. With phone 6 to 8 that makes six rows,
    // one over the total of five, so the oldest, tablet 3, goes as well.
    for (int number = 1; number <= 5; ++number) post("tablet", number);
    for (int number = 6; number <= 8; ++number) post("phone", number);
    // The server is stopped first, so the test has the database to itself.
    backend.Stop();
    SqliteFile database(backend.options.data / "accounts.sqlite");
    std::vector<std::string> kept;
    for (const auto& row : database.Execute("SELECT device, entries FROM remote_log ORDER BY rowid")) {
        kept.push_back(row[0] + " " + Body::parse(row[1])[0]["message"].get<std::string>());
    }
    EXPECT_THAT(kept, testing::ElementsAre("tablet 4", "tablet 5", "phone 6", "phone 7", "phone 8"));
}

TEST_F(ServerTest, ServesTheWebFilesAndNothingBesideThemOnAPortOfItsOwn) {
    backend.folder.Write("web/index.html", "<p>Chess</p>");
    backend.options.web = backend.folder.Path() / "web";
    backend.Start();
    EXPECT_EQ(Send({.method = "GET", .path = "/"}).body, "<p>Chess</p>");
    // The accounts folder lies beside the web folder and the database exists, so a 404 means that
    // the way out was refused, both plain and with the dots percent-encoded.
    for (const char* path : {"/../accounts/accounts.sqlite", "/%2e%2e/accounts/accounts.sqlite"}) {
        EXPECT_EQ(Send({.method = "GET", .path = path}).status, 404) << path;
    }
    // The second server gets a data folder of its own, which leaves the occupied port as the thing
    // that clashes.
    EXPECT_THROW(backend::Server({.data = backend.folder.Path() / "second", .port = backend.port}), std::runtime_error);
}

}  // namespace
}  // namespace quillaby
