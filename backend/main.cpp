/*
 * Parses the command line, reads the deployment settings from the environment and then runs the
 * server on its own threads while the main thread waits for a signal. A standard exception on the
 * way becomes one line on stderr and a failing exit code.
 */
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "backend/server/Server.h"

namespace {

using quillaby::Deployment;
using quillaby::backend::Server;

// A variable that is set but empty gives an empty string, not nullopt. The name is copied because
// getenv needs a terminated string.
std::optional<std::string> FromEnvironment(std::string_view name) {
    const char* value = std::getenv(std::string(name).c_str());
    return value ? std::optional<std::string>(value) : std::nullopt;
}

/// The port at which the game looks for its local host.
int PortOf(const std::string& host) {
    constexpr int HTTP = 80;
    // "localhost:8080" gives 8080 and "localhost" gives 80; a number beyond 16 bits is refused.
    const std::size_t colon = host.rfind(':');
    if (colon == std::string::npos) return HTTP;
    std::uint16_t port = 0;
    if (!CLI::detail::lexical_cast(host.substr(colon + 1), port)) {
        throw std::invalid_argument("QUILLABY_LOCAL_HOST must look like localhost:8080");
    }
    return port;
}

void ServeUntilStopped(const Server::Options& options) {
    // Blocked before the server's threads exist, so that they reach only this one.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stopSignals, signal);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const Server server(options);
    fmt::print("Listening on http://localhost:{}\n", server.Port());
    // Output into a pipe is buffered, so the line would otherwise stay unseen while the wait below
    // lasts.
    std::fflush(stdout);
    int received = 0;
    // Returning from here destroys the server, which stops it in order; the signals' default
    // action would skip that.
    sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) try {
    Server::Options options;
    CLI::App app("Keeps the accounts of Quillaby Chess, for development. It listens on loopback only.");
    app.footer("It reads the same QUILLABY_* settings as the game: see docs/backend.md.");
    app.add_option("--data", options.data, "The directory of the accounts")->type_name("DIR")->required();
    const auto* port =
        app.add_option("--port", options.port, "0 for any free one; by default that of QUILLABY_LOCAL_HOST")
            ->check(CLI::Range(0, 65535));
    app.add_option("--web", options.web, "Also serve the web build's files from here")->check(CLI::ExistingDirectory);
    CLI11_PARSE(app, argc, argv);

    options.deployment = Deployment::Read(FromEnvironment);
    // The option tests true when it was given, so an explicit 0 stays 0.
    if (!*port) options.port = PortOf(options.deployment.localHost);
    ServeUntilStopped(options);
    return EXIT_SUCCESS;
} catch (const std::exception& trouble) {
    fmt::print(stderr, "quillaby-backend: {}\n", trouble.what());
    return EXIT_FAILURE;
}
