#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "runtime/host/Preferences.h"

namespace quillaby {

/// Preferences in an SQLite file that only its owner can read. No trouble with the disk stops the game: it is logged,
/// and the values live on in memory.
class SqlitePreferences : public Preferences {
public:
    /// A damaged file is set aside under another name, and the preferences start empty.
    explicit SqlitePreferences(std::filesystem::path file);

    std::optional<std::string> Get(std::string_view key) const override;
    void Set(std::string_view key, std::string_view value) override;
    void Delete(std::string_view key) override;
    void Flush() override;

    /// Whether the last attempt to use the file failed.
    bool IsFailing() const { return failing_; }

private:
    void Load();
    void Read();
    void Write() const;
    void CreateFile() const;
    void SetAside();
    void Complain(const std::exception& trouble);

    std::filesystem::path file_;
    std::map<std::string, std::string, std::less<>> values_;
    std::set<std::string> changed_;
    bool failing_ = false;
    bool unread_ = false;  ///< The file may hold progress that this run has not seen, and must not overwrite.
};

}  // namespace quillaby
