/*
 * Keeps the preferences in memory and writes only the changed keys to a SQLite file. Reads and
 * changes touch the memory alone; a flush saves the changes in one transaction. A damaged file is
 * renamed and the preferences start empty, while a file that cannot be read for another reason is
 * left alone and flushing is suspended. Trouble with the file is logged and does not reach the
 * caller.
 */
#include "hosts/desktop/services/SqlitePreferences.h"

#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "hosts/desktop/services/SqliteFile.h"
#include "runtime/base/Log.h"

namespace quillaby {

SqlitePreferences::SqlitePreferences(std::filesystem::path file) : file_(std::move(file)) {
    try {
        Load();
    } catch (const std::runtime_error& trouble) {
        // Keeps Flush from writing over a saved game whose content is unknown.
        unread_ = true;
        Complain(trouble);
    }
}

std::optional<std::string> SqlitePreferences::Get(std::string_view key) const {
    const auto entry = values_.find(key);
    if (entry == values_.end()) return std::nullopt;
    return entry->second;
}

void SqlitePreferences::Set(std::string_view key, std::string_view value) {
    if (Get(key) == value) return;
    values_[std::string(key)] = value;
    changed_.emplace(key);
}

void SqlitePreferences::Delete(std::string_view key) {
    if (values_.erase(std::string(key)) > 0) changed_.emplace(key);
}

void SqlitePreferences::Flush() {
    if (changed_.empty() || unread_) return;
    try {
        Write();
        // Reached only after a commit. When writing fails the keys stay marked, so the next flush
        // tries them again.
        changed_.clear();
        failing_ = false;
    } catch (const std::runtime_error& trouble) {
        Complain(trouble);
    }
}

void SqlitePreferences::Load() {
    if (!std::filesystem::exists(file_)) return;
    try {
        Read();
    } catch (const SqliteFile::Damaged&) {
        SetAside();
    }
}

void SqlitePreferences::Read() {
    SqliteFile database(file_);
    if (database.Execute("PRAGMA quick_check") != SqliteFile::Rows{{"ok"}})
        throw SqliteFile::Damaged("failed its check");
    // An empty file is a valid database without tables, so there is nothing to load.
    if (database.Execute("SELECT name FROM sqlite_schema").empty()) return;
    for (auto& row : database.Execute("SELECT key, value FROM preferences")) values_[row[0]] = std::move(row[1]);
}

void SqlitePreferences::Write() const {
    CreateFile();
    SqliteFile database(file_);
    database.Execute("PRAGMA secure_delete = ON");  // A forgotten login token leaves no trace.
    // Takes the write lock at once, so a busy database is noticed before anything changes. If a
    // later statement throws, closing the connection rolls everything back.
    database.Execute("BEGIN IMMEDIATE");
    database.Execute("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    for (const std::string& key : changed_) {
        // A changed key that has no value any more was deleted.
        if (const auto value = Get(key)) {
            database.Execute("INSERT OR REPLACE INTO preferences VALUES (?, ?)", {key, *value});
        } else {
            database.Execute("DELETE FROM preferences WHERE key = ?", {key});
        }
    }
    database.Execute("COMMIT");
}

/// SQLite would make a file that everyone can read. Its journal takes the mode of the file that it finds.
void SqlitePreferences::CreateFile() const {
    // True only when a folder was made, so the access rights of an existing one are left as they
    // are.
    if (std::filesystem::create_directories(file_.parent_path())) {
        std::filesystem::permissions(file_.parent_path(), std::filesystem::perms::owner_all);
    }
    // Without O_TRUNC an existing file keeps its content, and the mode applies only to a new one.
    const int descriptor = open(file_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) throw std::system_error(errno, std::generic_category());
    close(descriptor);
}

// The names run "preferences.sqlite3.damaged", then "preferences.sqlite3.damaged-2" and so on, so
// earlier copies survive. The connection is already closed when this runs.
void SqlitePreferences::SetAside() {
    std::string aside = file_.string() + ".damaged";
    for (int number = 2; std::filesystem::exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", file_.string(), number);
    }
    std::filesystem::rename(file_, aside);
    Log::Warning("The saved game was damaged. It has been set aside as {}, and a new one begins.", aside);
}

void SqlitePreferences::Complain(const std::exception& trouble) {
    // Warns once per spell of trouble, since a successful flush clears the flag.
    if (!failing_)
        Log::Warning("Progress cannot be saved in {} ({}). The game goes on.", file_.string(), trouble.what());
    failing_ = true;
}

}  // namespace quillaby
