/*
 * Keeps accounts, logins, arrived updates and log rows in one SQLite file that all threads share.
 * Each statement goes through Execute, which takes the mutex. Work that must succeed or fail as a
 * whole goes through InTransaction, which holds the mutex from BEGIN to the end, so that no other
 * thread's statement slips in between.
 */
#include "backend/server/AccountStore.h"

#include <array>
#include <fstream>

#include <sodium.h>

#include "hosts/desktop/services/OpenSslCrypto.h"
#include "runtime/base/Text.h"

namespace quillaby::backend {
namespace {

// Run at every start, so each statement must leave an existing table as it is. The key of
// arrived_updates includes the account, so two accounts may use the same update id. The remote_log
// table has no key of its own: its implicit rowid gives the age of a row.
constexpr std::array TABLES{
    "CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY AUTOINCREMENT, username TEXT NOT NULL UNIQUE,"
    " email TEXT NOT NULL, password_hash TEXT NOT NULL, settings TEXT NOT NULL DEFAULT '',"
    " progress TEXT NOT NULL DEFAULT '')",
    "CREATE TABLE IF NOT EXISTS logins (token_digest TEXT PRIMARY KEY, account INTEGER NOT NULL, device TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS arrived_updates (account INTEGER NOT NULL, id TEXT NOT NULL, PRIMARY KEY (account, "
    "id))",
    "CREATE TABLE IF NOT EXISTS remote_log (device TEXT NOT NULL, entries TEXT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS remote_log_by_device ON remote_log (device)",
};

// The result is a terminated string that holds the salt and the cost beside the hash, so checking
// a password needs nothing else from the table.
std::string HashPassword(const std::string& password) {
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str_alg(hash.data(), password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw std::runtime_error("there is not enough memory to hash a password");
    }
    return hash.data();
}

// The query must select id, settings and progress in this order.
Profile ProfileOf(const std::vector<std::string>& row) {
    return {row[0], row[1], row[2]};
}

}  // namespace

AccountStore::AccountStore(const std::filesystem::path& directory, const Limits& limits)
    : limits_(limits), database_(CreateFile(directory)) {
    // Must precede any hashing. A positive result only means that the library was already started.
    if (sodium_init() < 0) throw std::runtime_error("libsodium does not start");
    InTransaction([&] {
        for (const char* table : TABLES) Execute(table);
    });
}

bool AccountStore::Register(const std::string& username, const std::string& email, const std::string& password) {
    // For a taken name the insert is ignored and returns no row, which makes the answer false. The
    // password is hashed before Execute takes the mutex, so the slow part holds up no other
    // thread.
    return !Execute("INSERT OR IGNORE INTO accounts (username, email, password_hash) VALUES (?, ?, ?) RETURNING id",
                    {username, email, HashPassword(password)})
                .empty();
}

std::optional<std::string> AccountStore::LogIn(const std::string& username, const std::string& password,
                                               const std::string& device) {
    constexpr std::size_t TOKEN_BYTES = 32;
    const auto accounts = Execute("SELECT id, password_hash FROM accounts WHERE username = ?", {username});
    if (accounts.empty()) return std::nullopt;
    // Slow by design, and done between two statements, while the mutex is free.
    if (crypto_pwhash_str_verify(accounts[0][1].c_str(), password.data(), password.size()) != 0) return std::nullopt;
    const std::string token = Text::Hex(OpenSslCrypto().RandomBytes(TOKEN_BYTES));
    // The caller gets the token itself and the table only its digest. Each login adds a row, so an
    // account can be logged in on several devices.
    Execute("INSERT INTO logins VALUES (?, ?, ?)", {Digest(token), accounts[0][0], device});
    return token;
}

void AccountStore::LogOut(const std::string& token) {
    Execute("DELETE FROM logins WHERE token_digest = ?", {Digest(token)});
}

std::optional<Profile> AccountStore::FindByToken(const std::string& token) {
    const auto rows =
        Execute("SELECT id, settings, progress FROM accounts JOIN logins ON account = id WHERE token_digest = ?",
                {Digest(token)});
    if (rows.empty()) return std::nullopt;
    return ProfileOf(rows[0]);
}

void AccountStore::SaveSettings(const Profile& profile) {
    // Writes the one column, so progress that another request stored since this profile was read
    // is not overwritten.
    Execute("UPDATE accounts SET settings = ? WHERE id = ?", {profile.settings, profile.id});
}

void AccountStore::SaveProgress(const std::vector<Profile>& profiles) {
    InTransaction([&] {
        for (const Profile& profile : profiles) {
            Execute("UPDATE accounts SET progress = ? WHERE id = ?", {profile.progress, profile.id});
        }
    });
}

// Reading, revising and writing share one transaction, so two devices cannot overwrite each
// other's progress. The ids of arrived updates are inserted in it too: if `revise` throws, they
// are rolled back and the same updates count when they are sent again. An id that comes twice gets
// its row the first time, and so true; the second insert is ignored, and the answer is false.
void AccountStore::ReviseProgress(const std::string& profileId, const Revision& revise) {
    const auto isFirstArrival = [&](const std::string& updateId) {
        return !Execute("INSERT OR IGNORE INTO arrived_updates VALUES (?, ?) RETURNING id", {profileId, updateId})
                    .empty();
    };
    InTransaction([&] {
        // An unknown account has no row, so at() throws and the transaction is rolled back.
        const std::string stored = Execute("SELECT progress FROM accounts WHERE id = ?", {profileId}).at(0).at(0);
        Execute("UPDATE accounts SET progress = ? WHERE id = ?", {revise(stored, isFirstArrival), profileId});
    });
}

std::vector<Profile> AccountStore::ProfilesWithProgress() {
    std::vector<Profile> profiles;
    for (const auto& row : Execute("SELECT id, settings, progress FROM accounts WHERE progress != '' ORDER BY id")) {
        profiles.push_back(ProfileOf(row));
    }
    return profiles;
}

void AccountStore::AppendToLog(const std::string& device, const std::string& entries) {
    const std::string perDevice = std::to_string(limits_.logRowsPerDevice);
    const std::string inAll = std::to_string(limits_.logRows);
    InTransaction([&] {
        Execute("INSERT INTO remote_log VALUES (?, ?)", {device, entries});
        // With a limit of 1000, the inner query skips the 1000 newest rows and finds the 1001st;
        // that one and all older ones go. With fewer rows it finds nothing, the comparison is with
        // NULL, and nothing is deleted. The cast is there because parameters are passed as text.
        Execute(
            "DELETE FROM remote_log WHERE device = ? AND rowid <= (SELECT rowid FROM remote_log WHERE device = ?"
            " ORDER BY rowid DESC LIMIT 1 OFFSET CAST(? AS INTEGER))",
            {device, device, perDevice});
        Execute(
            "DELETE FROM remote_log WHERE rowid <= (SELECT rowid FROM remote_log ORDER BY rowid DESC LIMIT 1 OFFSET "
            "CAST(? AS INTEGER))",
            {inAll});
    });
}

std::filesystem::path AccountStore::CreateFile(const std::filesystem::path& directory) {
    namespace fs = std::filesystem;
    // True only when the directory was made just now, so the permissions of an existing one stay
    // as they are.
    if (fs::create_directories(directory)) fs::permissions(directory, fs::perms::owner_all);
    fs::path file = directory / "accounts.sqlite";
    // Opening the stream empties a file, so an existing one must not get that far. SQLite takes an
    // empty file for a new database.
    if (!fs::exists(file)) {
        if (!std::ofstream(file)) throw std::runtime_error("cannot create " + file.string());
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    }
    return file;
}

// Unlike a password's hash it has no salt: the same token must give the same digest, to be found
// by it.
std::string AccountStore::Digest(const std::string& token) {
    return Text::Hex(OpenSslCrypto().Sha256(token));
}

SqliteFile::Rows AccountStore::Execute(const char* sql, std::initializer_list<std::string_view> parameters) {
    const std::lock_guard lock(mutex_);
    return database_.Execute(sql, parameters);
}

// Not to be nested, since SQLite refuses a BEGIN inside a transaction. `work` may call Execute,
// because the mutex is recursive.
void AccountStore::InTransaction(const std::function<void()>& work) {
    const std::lock_guard lock(mutex_);
    // IMMEDIATE takes the write lock now rather than at the first write. It stands outside the try
    // because a BEGIN that fails leaves nothing to roll back.
    Execute("BEGIN IMMEDIATE");
    try {
        work();
        Execute("COMMIT");
    } catch (...) {
        Execute("ROLLBACK");
        throw;
    }
}

}  // namespace quillaby::backend
