#include <fstream>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "backend/OnlinePlayer.h"
#include "hosts/desktop/services/OpenSslCrypto.h"
#include "runtime/base/Text.h"

namespace quillaby {
namespace {

/// The host as a client other than the game sees it.
class ServerTest : public testing::Test {
protected:
    using Body = nlohmann::json;

    struct Answer {
        int status = 0;
        std::string body;
    };

    RunningBackend backend;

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
        if (!request.body.empty())
            request.set_header("signature", encipher(Text::Hex(OpenSslCrypto().Sha256(request.body + '_' + ts))));
        if (!token.empty()) request.set_header("Bearer-Token", token);
        return request;
    }

    Answer Send(const httplib::Request& request) const {
        const auto result = httplib::Client("127.0.0.1", backend.port).send(request);
        return result ? Answer{result->status, result->body} : Answer{};
    }

    static std::string Credentials(const std::string& name, const std::string& password = "open sesame") {
        return Body{{"username", name}, {"email", "parent@example.org"}, {"password", password}}.dump();
    }

    /// Registers, logs in, and returns the token.
    std::string Join(const std::string& name, const std::string& device = "tablet") const {
        Send(Signed("POST", "/api/register", Credentials(name)));
        return Body::parse(Send(Signed("POST", "/api/authenticate", Credentials(name), "", device)).body)
            .at("refreshToken");
    }

    static Body Solved(const std::string& id, const std::string& puzzle, double rate, double bronze) {
        return {{"id", id},
                {"type", "SOLVE"},
                {"level", "Piece Moves"},
                {"sublevel", "Rook Moves"},
                {"puzzleProgress", {{"id", puzzle}, {"rate", rate}}},
                {"moneyDelta", {{{"CoinType", 1}, {"Amount", bronze}}}}};
    }

    static Body Built(const std::string& id, const std::string& stage, double bronze) {
        return {{"id", id},
                {"type", "BUILD"},
                {"level", "Piece Moves"},
                {"stage", stage},
                {"moneyDelta", {{{"CoinType", 1}, {"Amount", -bronze}}}}};
    }

    Answer Upload(const std::string& token, const std::vector<Body>& updates) const {
        return Send(Signed("PUT", "/api/progress/partial", Body{{"updates", updates}}.dump(), token));
    }

    std::string ProgressOf(const std::string& token) const {
        return Body::parse(Send(Signed("GET", "/api/progress", "", token)).body).at("progress");
    }

    double BronzeOf(const std::string& token) const { return Body::parse(ProgressOf(token))["wallet"]["Bronze"]; }
};

TEST_F(ServerTest, RefusesWhatWasNotSignedAsItIsSent) {
    const httplib::Request sound = Signed("POST", "/cp/logout", "{}");
    EXPECT_EQ(Send(sound).status, 200);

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
        forged.headers.erase(header);
        if (!value.empty()) forged.set_header(header, value);
        EXPECT_EQ(Send(forged).status, 400) << header << ": " << value;
    }

    httplib::Request altered = sound;
    altered.body = "{ }";
    EXPECT_EQ(Send(altered).status, 400);
    EXPECT_EQ(Send({.method = "GET", .path = "/api/config?scene=Main"}).status, 400);
}

TEST_F(ServerTest, AnswersEachMistakeWithItsStatusAndChangesNothing) {
    const std::string name = "robert'); DROP TABLE accounts;--";
    const std::string token = Join(name);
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
    EXPECT_EQ(Upload(token, {Solved("a", "PMR1", 100, 10), Built("b", "Diamond", 1)}).status, 400);
    EXPECT_EQ(Upload(token, {}).status, 200);
    EXPECT_EQ(ProgressOf(token), "");
}

TEST_F(ServerTest, OnlyAnUpdateThatRaisesSomethingMovesCoins) {
    const std::string token = Join("omar");
    const Answer answer =
        Upload(token, {Solved("a", "PMR1", 80, 8), Solved("b", "PMR1", 80, 8), Solved("c", "PMR1", 100, 2),
                       Built("d", "Silver", 3), Built("e", "Silver", 3), Built("f", "Bronze", 3)});
    EXPECT_EQ(answer.body, R"({"updatesReceived":["a","b","c","d","e","f"]})");
    EXPECT_EQ(BronzeOf(token), 7);

    // Not even a document that has gone back makes an update count again, but another account's ids are its own.
    Send(Signed("PUT", "/api/progress", Body{{"data", R"({"version":"2.0"})"}}.dump(), token));
    const std::string other = Join("anna");
    for (const std::string& account : {token, other}) Upload(account, {Solved("a", "PMR1", 80, 8)});
    EXPECT_EQ(BronzeOf(token), 0);
    EXPECT_EQ(BronzeOf(other), 8);
}

TEST_F(ServerTest, UploadsSideBySideLoseNothingAndCountNothingTwice) {
    const std::string token = Join("omar");
    {
        std::vector<std::jthread> devices;
        for (const char* id : {"1", "2", "3", "4", "5", "6"}) {
            devices.emplace_back([&, id] {
                Upload(token, {Solved("shared", "PMR1", 100, 10), Solved(id, id, 100, 1)});
            });
        }
    }
    backend.Start();
    EXPECT_EQ(BronzeOf(token), 16);
}

TEST_F(ServerTest, LogoutEndsOneDeviceAndTheFileHoldsNoSecret) {
    const std::string tablet = Join("omar", "tablet");
    const std::string phone = Join("omar", "phone");
    Send(Signed("POST", "/cp/logout", "{}", "", "tablet"));
    EXPECT_EQ(Send(Signed("GET", "/api/settings", "", tablet)).status, 401);
    EXPECT_EQ(Send(Signed("GET", "/api/settings", "", phone)).status, 200);

    std::ifstream file(backend.options.data / "accounts.sqlite", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    EXPECT_NE(bytes.find("$argon2id$"), std::string::npos);
    EXPECT_EQ(bytes.find("open sesame"), std::string::npos);
    EXPECT_EQ(bytes.find(phone), std::string::npos);
}

TEST_F(ServerTest, ServesTheWebFilesAndNothingBesideThemOnAPortOfItsOwn) {
    backend.folder.Write("web/index.html", "<p>Chess</p>");
    backend.options.web = backend.folder.Path() / "web";
    backend.Start();
    EXPECT_EQ(Send({.method = "GET", .path = "/"}).body, "<p>Chess</p>");
    for (const char* path : {"/../accounts/accounts.sqlite", "/%2e%2e/accounts/accounts.sqlite"}) {
        EXPECT_EQ(Send({.method = "GET", .path = path}).status, 404) << path;
    }
    EXPECT_THROW(backend::Server({.data = backend.folder.Path() / "second", .port = backend.port}), std::runtime_error);
}

}  // namespace
}  // namespace quillaby
