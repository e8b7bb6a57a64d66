#pragma once

#include "runtime/host/Network.h"
#include "services/backend/Error.h"

namespace quillaby {

/// The keys of what can go wrong with an account, and which of them a failed exchange stands for.
class ErrorFactory {
public:
    static constexpr const char* ERROR_UNKNOWN = "ERROR_UNKNOWN";
    static constexpr const char* ERROR_UNAUTHORIZED = "ERROR_UNAUTHORIZED";
    static constexpr const char* ERROR_FORBIDDEN = "ERROR_FORBIDDEN";
    static constexpr const char* ERROR_UNAVAILABLE = "ERROR_UNAVAILABLE";
    static constexpr const char* ERROR_BAD_REQUEST = "ERROR_BAD_REQUEST";
    static constexpr const char* ERROR_NOT_FOUND = "ERROR_NOT_FOUND";
    static constexpr const char* ERROR_REQUEST_TIMED_OUT = "ERROR_REQUEST_TIMED_OUT";
    static constexpr const char* ERROR_CONFLICT = "ERROR_CONFLICT";
    static constexpr const char* ERROR_AUTHENTICATION = "ERROR_AUTHENTICATION";
    static constexpr const char* ERROR_NEED_RELOGIN = "ERROR_NEED_RELOGIN";
    static constexpr const char* ERROR_EMPTY_USERNAME_PASSWORD = "ERROR_EMPTY_USERNAME_PASSWORD";

    static Error GetError(HttpResult result, std::string message, std::int64_t responseCode) {
        return {KeyFor(result, responseCode), std::move(message), responseCode};
    }
    static Error GetError(std::string message) { return {ERROR_UNKNOWN, std::move(message), 400}; }

private:
    static constexpr const char* KeyFor(HttpResult result, std::int64_t responseCode) {
        switch (responseCode) {
            case 400: return ERROR_BAD_REQUEST;
            case 401: return ERROR_UNAUTHORIZED;
            case 403: return ERROR_FORBIDDEN;
            case 404: return ERROR_NOT_FOUND;
            case 408: return ERROR_REQUEST_TIMED_OUT;
            case 409: return ERROR_CONFLICT;
            case 502:
            case 503:
            case 504: return ERROR_UNAVAILABLE;
            default: return result == HttpResult::ConnectionError ? ERROR_UNAVAILABLE : ERROR_UNKNOWN;
        }
    }
};

}  // namespace quillaby
