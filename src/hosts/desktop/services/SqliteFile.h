#pragma once

#include <filesystem>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <sqlite3.h>

#include "hosts/desktop/Handle.h"

namespace quillaby {

/// An open SQLite database. Every failure throws, and closing it rolls back whatever was not committed.
class SqliteFile {
public:
    /// The fault lies in the file's content, not in the disk or in access rights.
    struct Damaged : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    using Rows = std::vector<std::vector<std::string>>;

    /// The file must exist, but may be empty or read-only.
    explicit SqliteFile(const std::filesystem::path& file);

    Rows Execute(const char* sql, std::initializer_list<std::string_view> parameters = {});

private:
    static constexpr int BUSY_MILLISECONDS = 500;

    static int Check(int code);

    Handle<sqlite3, sqlite3_close> database_;
};

}  // namespace quillaby
