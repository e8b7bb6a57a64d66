#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillaby {

/// What differs from one deployment to another. The defaults serve local development, and a remote host that is not
/// configured has a reserved name that never resolves, so that nothing goes to a stranger.
struct Deployment {
    using Lookup = std::function<std::optional<std::string>(std::string_view name)>;

    static constexpr const char* NO_PRODUCTION_HOST = "backend.quillaby.invalid";

    std::string localHost = "localhost:8080";
    std::string sandboxHost = "sandbox.quillaby.invalid";
    std::string productionHost = NO_PRODUCTION_HOST;
    std::string webHost = "www.quillaby.invalid";  ///< Serves the terms, the privacy policy and the password reset.

    // Shared with the backend.
    std::string signingKey = "quillaby-development-key";
    std::string signingIv = "quillaby-dev-iv0";
    std::string signingSeparator = "_";
    std::string signingFiller = "A";
    std::string developerToken;

    std::string debugUnlock = "730468";
    std::vector<std::string> debugDevices;
    std::string attributionKey;

    // In DER form, as base64.
    std::string rsaPublicKey;
    std::string rsaPrivateKey;

    /// From the "QUILLABY_" settings; an empty one counts as unset. Throws, naming a setting that has the wrong length.
    static Deployment Read(const Lookup& lookup);

    /// The current run's, from its host.
    static const Deployment& Instance();
};

}  // namespace quillaby
