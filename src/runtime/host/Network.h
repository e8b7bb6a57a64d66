#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/host/Pending.h"

namespace quillaby {

struct HttpRequest {
    std::string method;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;  ///< Sent in this order.
    std::optional<std::string> body;

    /// The value of the header with exactly this name, or the empty text.
    std::string Header(std::string_view name) const {
        for (const auto& [key, value] : headers) {
            if (key == name) return value;
        }
        return {};
    }
};

/// How an exchange ended. An answer with a status of 400 or more is a protocol error.
enum class HttpResult { Success, ConnectionError, ProtocolError, DataProcessingError };

struct HttpResponse {
    HttpResult result = HttpResult::ConnectionError;
    int status = 0;  ///< 0 when no answer arrived.
    std::string body;
    std::string error;

    static HttpResponse Answer(int status, std::string body) {
        if (status < 400) return {HttpResult::Success, status, std::move(body), {}};
        return {HttpResult::ProtocolError, status, std::move(body), "HTTP " + std::to_string(status)};
    }
    static HttpResponse NoAnswer(std::string error) { return {HttpResult::ConnectionError, 0, {}, std::move(error)}; }
};

enum class Reachability { None, CarrierData, LocalNetwork };

class Network {
public:
    virtual ~Network() = default;

    /// Starts an exchange, which has no time-out. One started at quit still gets a moment to leave.
    virtual Pending<HttpResponse> Send(HttpRequest request) = 0;

    virtual Reachability CurrentReachability() const = 0;
};

}  // namespace quillaby
