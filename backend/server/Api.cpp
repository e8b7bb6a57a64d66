#include "backend/server/Api.h"

#include <sodium.h>

#include "backend/server/Refusal.h"
#include "backend/server/StoredProgress.h"

namespace quillaby::backend {

Document Api::Register(const Call& call) {
    const Document request = ParseObject(call.body);
    const std::string username = TextIn(request, "username");
    const std::string email = TextIn(request, "email");
    const std::string password = TextIn(request, "password");
    Demand(std::max({username.size(), email.size(), password.size()}) <= LONGEST_CREDENTIAL, "an entry is too long");
    Demand(password.size() >= SHORTEST_PASSWORD, "the password is too short");
    if (!store_.Register(username, email, password)) throw Refusal(Refusal::Conflict, "the user name is taken");
    return Document::object();
}

Document Api::Authenticate(const Call& call) {
    const Document request = ParseObject(call.body);
    const std::string device = call.device.empty() ? TextIn(request, "deviceId") : call.device;
    const std::string username = request.at("username");
    if (!logins_.Admits(username)) throw Refusal(Refusal::TooMany, "too many wrong passwords; try again in a while");
    const auto token = store_.LogIn(username, request.at("password"), device);
    if (!token) {
        logins_.Failed(username);
        throw Refusal(Refusal::Unauthorized, "the user name or the password is wrong");
    }
    logins_.Succeeded(username);
    return GetProfile({*token});
}

// Only the login that the request carries ends: a device's id is no secret.
Document Api::Logout(const Call& call) {
    if (!call.token.empty()) store_.LogOut(call.token);
    return Document::object();
}

Document Api::GetProfile(const Call& call) {
    const Profile profile = RequireLogin(call);
    return {{"refreshToken", call.token},
            {"userId", std::stoll(profile.id)},
            {"settings", profile.settings},
            {"progress", profile.progress},
            {"profileId", profile.id}};
}

Document Api::PutSettings(const Call& call) {
    Profile profile = RequireLogin(call);
    profile.settings = CarriedDocument(ParseObject(call.body));
    store_.SaveSettings(profile);
    return Document::object();
}

// The whole document is sent once after the first login, and again until it is acknowledged, so it may come late,
// twice or from two devices at once: it only adds to what the account has. Its results and stages are paid for as
// updates are, so that a wallet that the device rounded on its way, or made up, counts for nothing. A document of the
// first version is kept as it is sent, for the developer to migrate.
Document Api::PutProgress(const Call& call) {
    const Profile profile = RequireLogin(call);
    std::string sent = CarriedDocument(ParseObject(call.body));
    store_.ReviseProgress(profile.id, [&](const std::string& stored, const AccountStore::FirstArrival&) {
        if (!StoredProgress::IsCurrent(sent)) return sent;
        StoredProgress progress(StoredProgress::IsCurrent(stored) ? stored : "", curriculum_);
        progress.Merge(ParseObject(sent));
        return progress.ToText();
    });
    return Document::object();
}

Document Api::PutUpdates(const Call& call) {
    const Profile profile = RequireLogin(call);
    const Document request = ParseObject(call.body);
    std::vector<Update> updates;
    Document received = Document::array();
    for (const Document& record : ListIn(request, "updates")) {
        received.push_back(updates.emplace_back(Update::Read(record)).id);
    }
    if (updates.empty()) return {{"updatesReceived", received}};

    store_.ReviseProgress(profile.id, [&](const std::string& stored, const AccountStore::FirstArrival& isFirstArrival) {
        // An account without a document waits for the device's whole one, and the updates wait in its queue: made
        // into a document of their own, they would replace everything else at the next login.
        if (stored.empty()) {
            received = Document::array();
            return stored;
        }
        StoredProgress progress(stored, curriculum_);
        for (const Update& update : updates) {
            if (isFirstArrival(update.id)) progress.Apply(update);
        }
        return progress.ToText();
    });
    return {{"updatesReceived", received}};
}

Document Api::GetAllProgress(const Call& call) {
    RequireDeveloper(call);
    Document tasks = Document::array();
    for (const Profile& profile : store_.ProfilesWithProgress()) {
        tasks.push_back({{"id", std::stoll(profile.id)}, {"data", profile.progress}});
    }
    return {{"tasks", tasks}};
}

Document Api::PutAllProgress(const Call& call) {
    RequireDeveloper(call);
    const Document request = ParseObject(call.body);
    std::vector<Profile> profiles;
    for (const Document& task : ListIn(request, "tasks")) {
        Demand(task.at("id").is_number_integer(), "id should be a whole number");
        profiles.push_back({.id = task.at("id").dump(), .progress = CarriedDocument(task)});
    }
    store_.SaveProgress(profiles);
    return Document::object();
}

Document Api::AcknowledgeBeacon(const Call& /*call*/) {
    return Document::object();
}

Document Api::PostLog(const Call& call) {
    store_.AppendToLog(call.device, ListIn(ParseObject(call.body), "entries").dump());
    return Document::object();
}

std::string Api::CarriedDocument(const Document& record) {
    std::string text = TextIn(record, "data");
    ParseObject(text);
    return text;
}

Profile Api::RequireLogin(const Call& call) {
    const auto profile = store_.FindByToken(call.token);
    if (!profile) throw Refusal(Refusal::Unauthorized, "the token is missing or unknown");
    return *profile;
}

void Api::RequireDeveloper(const Call& call) {
    if (!developerToken_.empty() && call.token.size() == developerToken_.size() &&
        sodium_memcmp(call.token.data(), developerToken_.data(), developerToken_.size()) == 0) {
        return;
    }
    RequireLogin(call);
    throw Refusal(Refusal::Forbidden, "this call answers only to the developer token");
}

}  // namespace quillaby::backend
