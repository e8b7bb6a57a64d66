/*
 * Puts HTTP around the Api. Each route is an Api method wrapped by Answering: Admit checks the
 * request and makes a Call of it, the method runs, and its document or exception becomes a JSON
 * answer. The listener sets up options, routes and files before it binds the port, and only then
 * starts the thread that accepts connections. The library runs the handlers on several threads,
 * which share one Api.
 */
#include "backend/server/Server.h"

#include <thread>

#include <fmt/core.h>
#include <httplib.h>

#include "backend/server/Api.h"
#include "backend/server/Refusal.h"
#include "backend/server/SignatureCheck.h"

namespace quillaby::backend {

class Server::Listener {
public:
    int port = 0;

    explicit Listener(const Options& options)
        : api_(options.data, options.deployment.developerToken, options.limits), signatures_(options.deployment) {
        Configure();
        AddCalls();
        if (!options.web.empty()) AddFiles(options.web);
        // Bound on the caller's thread, so that a port in use is thrown to whoever makes the
        // server, and the port is known once the constructor returns. Nothing has to be joined yet
        // if it throws.
        Bind(options.port);
        thread_ = std::thread([this] { http_.listen_after_bind(); });
        while (!http_.is_running()) std::this_thread::yield();  // Stopping it any earlier would be lost.
    }

    ~Listener() {
        // Makes listen_after_bind return; without it the join would never end.
        http_.stop();
        thread_.join();
    }

private:
    using Operation = Document (Api::*)(const Call&);

    static constexpr const char* LOOPBACK = "127.0.0.1";
    /// Room for a queue that holds the whole course, and for the documents of a few hundred accounts.
    static constexpr std::size_t LARGEST_BODY = 1U << 20U;
    static constexpr std::size_t LARGEST_BULK_BODY = 16 * LARGEST_BODY;

    void Configure() {
        // The library has one limit for all routes, so it gets the largest, 16 MiB. Admit holds
        // each route to its own, which is 1 MiB unless AddCalls says otherwise.
        http_.set_payload_max_length(LARGEST_BULK_BODY);
        http_.set_tcp_nodelay(true);
        // An idle connection would hold one of the threads, and delay the end of the program.
        http_.set_keep_alive_max_count(1);
        http_.set_keep_alive_timeout(1);
        // The library's own options would let a second host share the port without a word.
        http_.set_socket_options([](int socket) {
            // Lets a restarted host take its port again while connections of the last run are
            // still winding down.
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        // On loopback, compressing takes far longer than sending, and the library has no switch for it.
        http_.set_pre_routing_handler([](const httplib::Request& request, httplib::Response&) {
            const_cast<httplib::Request&>(request).headers.erase("Accept-Encoding");
            // Lets the request go on to its route or file.
            return httplib::Server::HandlerResponse::Unhandled;
        });
    }

    void AddCalls() {
        http_.Post("/api/register", Answering(&Api::Register));
        http_.Post("/api/authenticate", Answering(&Api::Authenticate));
        http_.Post("/cp/logout", Answering(&Api::Logout));
        http_.Get("/api/settings", Answering(&Api::GetProfile));
        http_.Put("/api/settings", Answering(&Api::PutSettings));
        http_.Get("/api/progress", Answering(&Api::GetProfile));
        http_.Put("/api/progress", Answering(&Api::PutProgress));
        http_.Put("/api/progress/partial", Answering(&Api::PutUpdates));
        http_.Get("/api/progress/bulk", Answering(&Api::GetAllProgress));
        http_.Put("/api/progress/bulk", Answering(&Api::PutAllProgress, LARGEST_BULK_BODY));
        http_.Get("/api/config", Answering(&Api::AcknowledgeBeacon));
        http_.Post("/api/log", Answering(&Api::PostLog));
    }

    void AddFiles(const std::filesystem::path& directory) {
        http_.set_file_extension_and_mimetype_mapping("ogg", "audio/ogg");
        // By the second header the page knows that its backend is here, whatever the port.
        const httplib::Headers headers{{"Cache-Control", "no-cache"}, {"Quillaby-Backend", "development"}};
        if (!http_.set_mount_point("/", directory.string(), headers)) {
            throw std::runtime_error(directory.string() + " is not a directory");
        }
    }

    void Bind(int wanted) {
        // For 0 the system picks the port and the second bind is skipped; a failure shows as a
        // negative number. For 8080 the port is set at once and bind_to_port decides.
        port = wanted == 0 ? http_.bind_to_any_port(LOOPBACK) : wanted;
        if (port < 0 || (wanted != 0 && !http_.bind_to_port(LOOPBACK, wanted))) {
            throw std::runtime_error(fmt::format("cannot listen on port {}; is another program using it?", wanted));
        }
    }

    httplib::Server::Handler Answering(Operation operation, std::size_t largestBody = LARGEST_BODY) {
        // The handler runs long after this function has returned, so it captures the operation and
        // the limit by value.
        return [this, operation, largestBody](const httplib::Request& request, httplib::Response& response) {
            const auto answer = [&](int status, const Document& body) {
                response.status = status;
                response.set_content(body.dump(), "application/json");
            };
            // The order of the handlers matters: the first two types derive from std::exception,
            // and the last would catch them. An unexpected failure is described on stderr, while
            // the caller learns only that it happened.
            try {
                answer(200, (api_.*operation)(Admit(request, largestBody)));
            } catch (const Refusal& refusal) {
                answer(refusal.status, {{"error", refusal.what()}});
            } catch (const Document::exception&) {
                answer(Refusal::BadRequest, {{"error", "a member is missing or of the wrong kind"}});
            } catch (const std::exception& trouble) {
                fmt::print(stderr, "quillaby-backend: {} {} failed: {}\n", request.method, request.path,
                           trouble.what());
                answer(500, {{"error", "the request could not be carried out"}});
            }
        };
    }

    // The size comes first, so no signature is computed over a body that is too large. A missing
    // header reads as an empty string, so a call without a token reaches the Api with an empty
    // one. The Call's body is only a view into the request and must not be kept after the answer.
    Call Admit(const httplib::Request& request, std::size_t largestBody) const {
        const auto header = [&](const char* name) { return request.get_header_value(name); };
        if (request.body.size() > largestBody) throw Refusal(Refusal::TooLarge, "the body is too large");
        Demand(request.method == "GET" || request.method == "HEAD" || !request.body.empty(), "the body is missing");
        Demand(signatures_.Accepts({header("ts"), header("signature"), header("Nonce"), request.body}),
               "ts, signature and Nonce do not fit");
        return {header("Bearer-Token"), header("Device-Id"), request.body};
    }

    // Declared before the HTTP server, and so destroyed after it, because its handlers use both
    // this and the signature check.
    Api api_;
    SignatureCheck signatures_;
    httplib::Server http_;
    std::thread thread_;
};

Server::Server(const Options& options) : listener_(std::make_unique<Listener>(options)) {}

// Defined here because the header only declares Listener, and unique_ptr needs the whole type to
// delete it.
Server::~Server() = default;

int Server::Port() const {
    // The port really bound, also when the options asked for 0.
    return listener_->port;
}

}  // namespace quillaby::backend
