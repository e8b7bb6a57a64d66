#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "backend/server/Limits.h"
#include "hosts/desktop/services/SqliteFile.h"

namespace quillaby::backend {

/// What an account keeps on the server. The two documents are JSON texts, empty until they are first sent.
struct Profile {
    std::string id;
    std::string settings;
    std::string progress;
};

/// Accounts, logins and documents in one SQLite file. Any thread may call it; a call has been committed when it
/// returns.
///
/// Passwords are kept as Argon2id hashes and tokens as SHA-256 digests, so the file lets nobody log in.
class AccountStore {
public:
    /// Answers true only the first time that it is asked about an update's id.
    using FirstArrival = std::function<bool(const std::string& updateId)>;
    using Revision = std::function<std::string(const std::string& progress, const FirstArrival& isFirstArrival)>;

    /// Makes the directory and the file, for their owner alone, when they are missing.
    AccountStore(const std::filesystem::path& directory, const Limits& limits);

    /// False when the name is taken.
    bool Register(const std::string& username, const std::string& email, const std::string& password);

    /// A new token, or nothing for a wrong name or password.
    std::optional<std::string> LogIn(const std::string& username, const std::string& password,
                                     const std::string& device);
    /// Ends the login of this token alone.
    void LogOut(const std::string& token);
    std::optional<Profile> FindByToken(const std::string& token);

    void SaveSettings(const Profile& profile);
    /// Stores the progress of all of them or of none.
    void SaveProgress(const std::vector<Profile>& profiles);
    /// Replaces a profile's progress by what `revise` makes of it. When that throws, no update counts as arrived.
    void ReviseProgress(const std::string& profileId, const Revision& revise);
    std::vector<Profile> ProfilesWithProgress();

    /// Keeps the newest rows within the limits, for the device and in all.
    void AppendToLog(const std::string& device, const std::string& entries);

private:
    static std::filesystem::path CreateFile(const std::filesystem::path& directory);
    static std::string Digest(const std::string& token);

    SqliteFile::Rows Execute(const char* sql, std::initializer_list<std::string_view> parameters = {});
    void InTransaction(const std::function<void()>& work);

    Limits limits_;
    std::recursive_mutex mutex_;
    SqliteFile database_;
};

}  // namespace quillaby::backend
