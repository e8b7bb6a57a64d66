// The development host's calls, each given any body, from a player who is logged in or from nobody; and the check of
// a request's signature, given any headers.
#include <array>
#include <filesystem>

#include "Harness.h"
#include "backend/server/Api.h"
#include "backend/server/Refusal.h"
#include "backend/server/SignatureCheck.h"
#include "runtime/base/Text.h"

namespace {

using namespace quillaby::backend;
using Operation = Document (Api::*)(const Call&);

constexpr std::array<Operation, 11> OPERATIONS{&Api::Register,   &Api::Authenticate,     &Api::Logout,
                                               &Api::GetProfile, &Api::PutSettings,      &Api::PutProgress,
                                               &Api::PutUpdates, &Api::GetAllProgress,   &Api::PutAllProgress,
                                               &Api::PostLog,    &Api::AcknowledgeBeacon};

struct DevelopmentHost {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "quillaby-fuzz-host";
    // The comma expression empties the folder before the Api is built on it, so accounts of an
    // earlier run cannot get in the way of registering the kid. It needs the folder member to be
    // declared first.
    Api api{(std::filesystem::remove_all(folder), folder), "developer", Limits{}};
    std::string token;

    DevelopmentHost() {
        const Document kid{{"username", "kid"}, {"email", "parent@example.org"}, {"password", "secret"}};
        api.Register({.body = kid.dump()});
        token = api.Authenticate({.device = "tablet", .body = kid.dump()}).at("refreshToken");
    }
};

void Ask(DevelopmentHost& host, std::uint8_t choice, std::string_view body) {
    const Operation operation = OPERATIONS.at(choice % OPERATIONS.size());
    // The quotient by 11 picks the caller: remainder 0 of 3 is nobody, 1 the kid, 2 the developer
    // token. A choice of 25 gives 25 % 11 = 3, GetProfile, and 25 / 11 = 2, the developer token.
    const bool loggedIn = choice / OPERATIONS.size() % 3 != 0;
    const std::string token = choice / OPERATIONS.size() % 3 == 2 ? "developer" : host.token;
    try {
        (void)(host.api.*operation)({.token = loggedIn ? token : "", .device = "tablet", .body = body});
    } catch (const Refusal&) {
    } catch (const Document::exception&) {  // Answered as a bad request.
    }
}

void Check(std::string_view input) {
    static const SignatureCheck check{quillaby::Deployment{}};
    const auto fields = quillaby::Text::Split(input, '\n');
    // An input with fewer than four lines gives empty text for the rest.
    const auto field = [&](std::size_t index) { return index < fields.size() ? fields[index] : ""; };
    (void)check.Accepts({field(0), field(1), field(2), field(3)});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built once, so whatever one input changes in the host is there for the next.
    static DevelopmentHost host;
    if (size == 0) return 0;
    const std::string_view body = quillaby::fuzz::TextOf(data + 1, size - 1);
    // Taking 0xFF out loses no case: in Ask it would give Logout with the developer token, as 24
    // still does.
    if (data[0] == 0xFF) {
        Check(body);
    } else {
        Ask(host, data[0], body);
    }
    return 0;
}
