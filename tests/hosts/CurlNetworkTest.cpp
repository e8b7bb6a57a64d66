/*
 * Runs the network client against a real HTTP or HTTPS server on a loopback port that the system
 * picks. A test puts its handlers on the server, starts it with Serve, sends a request and drains
 * the network before it looks at the response. The server listens on a thread of its own, which
 * the fixture has to stop before it can be joined.
 */
#include <future>
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>

#include "hosts/desktop/Handle.h"
#include "hosts/desktop/services/CurlNetwork.h"

namespace quillaby {

class CurlNetworkTest : public testing::Test {
protected:
    // Stopping makes listen_after_bind return. Without it the listener's destructor would wait for
    // its thread forever.
    ~CurlNetworkTest() override { server->stop(); }

    /// Starts `server` and returns its host and port.
    std::string Serve() {
        const int port = server->bind_to_any_port("127.0.0.1");
        // The port is bound before the thread starts, so its number is already known. The loop
        // below holds the test back until the server is running.
        listener = std::jthread([this] { server->listen_after_bind(); });
        while (!server->is_running()) std::this_thread::yield();
        return "127.0.0.1:" + std::to_string(port);
    }

    static HttpResponse Exchange(HttpRequest request) {
        CurlNetwork network;
        const auto response = network.Send(std::move(request));
        network.Drain(std::chrono::seconds(30));
        return response.Result();
    }

    std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>();
    // Declared after the server and so destroyed before it: the thread is joined while the server
    // that it uses still exists.
    std::jthread listener;
};

TEST_F(CurlNetworkTest, CarriesRequestsAndSortsTheirOutcomes) {
    server->Put("/echo", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.get_header_value("Token") + request.body, "text/plain");
    });
    server->Get("/away", [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/else"); });
    const std::string base = "http://" + Serve();

    // The explicit length keeps the null byte, which a plain literal would end at.
    const std::string body("a\0b", 3);
    const HttpResponse echo = Exchange({"PUT", base + "/echo", {{"Token", "t"}}, body});
    EXPECT_EQ(echo.result, HttpResult::Success);
    EXPECT_EQ(echo.body, "t" + body);
    EXPECT_EQ(Exchange({"GET", base + "/missing"}).result, HttpResult::ProtocolError);
    // The status of the redirect itself comes back, so the client has not gone on to /else.
    EXPECT_EQ(Exchange({"GET", base + "/away"}).status, 302);

    for (const HttpRequest& hopeless :
         std::vector<HttpRequest>{{"GET", "http://127.0.0.1:1/"},
                                  {"GET", "file:///etc/passwd"},
                                  {"PUT", base + "/echo", {{"Token", "t\r\nAdmin: 1"}}}}) {
        EXPECT_EQ(Exchange(hopeless).result, HttpResult::ConnectionError) << hopeless.url;
    }
}

TEST_F(CurlNetworkTest, TheLastRequestsAreWaitedForOnlyAsLongAsTheGameCanWait) {
    // The server answers when it is told to, or after a time that no farewell should last.
    std::promise<void> answer;
    // The future is shared because the server stores the handler in a std::function, which needs a
    // callable that can be copied.
    server->Put("/slow", [ready = answer.get_future().share()](const httplib::Request&, httplib::Response&) {
        ready.wait_for(std::chrono::seconds(10));
    });
    const std::string base = "http://" + Serve();

    CurlNetwork network;
    const auto response = network.Send({"PUT", base + "/slow"});
    // This drain gives up after its 100 milliseconds and leaves the request running, so the second
    // one can still bring it to its end.
    network.Drain(std::chrono::milliseconds(100));
    EXPECT_FALSE(response.IsDone());
    answer.set_value();
    network.Drain(std::chrono::seconds(30));
    EXPECT_EQ(response.Result().status, 200);
}

TEST_F(CurlNetworkTest, RefusesACertificateThatNobodyVouchesFor) {
    const Handle<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
    const Handle<X509, X509_free> certificate(X509_new());
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same name and the key signs its own certificate, so no authority
    // stands behind it.
    X509_set_issuer_name(certificate.get(), name);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    // The server has to be replaced before Serve, whose thread works on whatever this pointer
    // holds.
    server = std::make_unique<httplib::SSLServer>(certificate.get(), key.get());

    const HttpResponse response = Exchange({"GET", "https://" + Serve()});
    EXPECT_EQ(response.result, HttpResult::ConnectionError);
    EXPECT_THAT(response.error, testing::HasSubstr("certificate"));
}

}  // namespace quillaby
