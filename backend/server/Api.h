#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "backend/server/AccountStore.h"
#include "backend/server/Document.h"
#include "backend/server/Limits.h"
#include "backend/server/LoginThrottle.h"
#include "puzzles/levels/LevelFactory.h"

namespace quillaby::backend {

/// A request whose signature has been checked.
struct Call {
    std::string token;
    std::string device;
    std::string_view body;
};

/// The calls that the game makes, without the HTTP around them. Each returns its answer or throws a `Refusal`.
class Api {
public:
    Api(const std::filesystem::path& data, std::string developerToken, const Limits& limits)
        : store_(data, limits), developerToken_(std::move(developerToken)), logins_(limits) {}

    Document Register(const Call& call);
    Document Authenticate(const Call& call);
    Document Logout(const Call& call);

    /// Answers the fetch of the settings and that of the progress alike.
    Document GetProfile(const Call& call);
    Document PutSettings(const Call& call);
    Document PutProgress(const Call& call);
    Document PutUpdates(const Call& call);

    Document GetAllProgress(const Call& call);
    Document PutAllProgress(const Call& call);

    Document AcknowledgeBeacon(const Call& call);
    Document PostLog(const Call& call);

private:
    static constexpr std::size_t SHORTEST_PASSWORD = 4;
    static constexpr std::size_t LONGEST_CREDENTIAL = 1024;

    /// The JSON object that a record carries as text under "data".
    static std::string CarriedDocument(const Document& record);

    Profile RequireLogin(const Call& call);
    void RequireDeveloper(const Call& call);

    AccountStore store_;
    std::string developerToken_;
    LoginThrottle logins_;
    const LevelFactory::Levels curriculum_ = LevelFactory::BuildDictionary();
};

}  // namespace quillaby::backend
