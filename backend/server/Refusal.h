#pragma once

#include <stdexcept>
#include <string>

namespace quillaby::backend {

/// Ends a request with a status that blames the caller. The reason is sent back, so it never quotes the request.
class Refusal : public std::runtime_error {
public:
    enum Status {
        BadRequest = 400,
        Unauthorized = 401,
        Forbidden = 403,
        Conflict = 409,
        TooLarge = 413,
        TooMany = 429
    };

    Status status;

    Refusal(Status why, const std::string& reason) : std::runtime_error(reason), status(why) {}
};

/// Refuses a malformed request.
inline void Demand(bool holds, const std::string& reason) {
    if (!holds) throw Refusal(Refusal::BadRequest, reason);
}

}  // namespace quillaby::backend
