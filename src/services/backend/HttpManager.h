#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/host/Network.h"
#include "runtime/scene/Component.h"
#include "services/backend/Error.h"

namespace quillaby {

/// Carries all traffic with the backend: signed JSON requests, which outlive scenes and are never retried.
///
/// A callback runs in a later frame and may be empty. Wrap one that uses a scene's objects in `WhileAlive`.
class HttpManager : public Component {
public:
    using OnSuccess = std::function<void(const std::string& text)>;
    using OnError = std::function<void(const Error& error)>;

    static constexpr const char* PROTOCOL = "https://";
    static constexpr const char* PROTOCOL_LOCAL = "http://";
    static constexpr const char* APP_VERSION_HEADER = "QY_APP_VERSION";
    static constexpr const char* APP_PLATFORM_HEADER = "QY_APP_PLATFORM";

    static HttpManager& Instance();

    void Get(std::string_view path, OnSuccess onSuccess = {}, OnError onError = {});
    void Post(std::string_view path, std::string payload, OnSuccess onSuccess = {}, OnError onError = {});
    void Put(std::string_view path, std::string payload, OnSuccess onSuccess = {}, OnError onError = {});

    /// The path on the local, the sandbox or the production host, whichever this build or page belongs to.
    static std::string GetURL(std::string_view path);

private:
    static HttpRequest CreateWebRequest(std::string_view path, std::string method, std::optional<std::string> payload);
    static void SignRequest(HttpRequest& request, std::string_view payload);
    static void SetDefaultHeaders(HttpRequest& request);
    static std::string GetTimestampHeaderValue();
    static Routine SendRequest(HttpRequest request, OnSuccess onSuccess, OnError onError);
};

}  // namespace quillaby
