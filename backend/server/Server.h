#pragma once

#include <filesystem>
#include <memory>

#include "backend/server/Limits.h"
#include "core/settings/Deployment.h"

namespace quillaby::backend {

/// The development host. It listens on the loopback address, on threads of its own, for as long as it exists.
class Server {
public:
    struct Options {
        std::filesystem::path data;  ///< The directory of the accounts.
        int port = 0;                ///< 0 takes any free one.
        std::filesystem::path web;   ///< Files to serve beside the calls, or empty.
        Deployment deployment;
        Limits limits;
    };

    /// Throws when a directory or the port cannot be used.
    explicit Server(const Options& options);
    /// Lets the requests that are under way finish.
    ~Server();

    int Port() const;

private:
    class Listener;

    std::unique_ptr<Listener> listener_;
};

}  // namespace quillaby::backend
