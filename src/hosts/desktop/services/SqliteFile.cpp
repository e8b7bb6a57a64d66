/*
 * Wraps a SQLite connection so that each statement is prepared, bound, run to its end and
 * finalised in one call. Result codes pass through one check, which tells damaged content from
 * other trouble.
 */
#include "hosts/desktop/services/SqliteFile.h"

namespace quillaby {

SqliteFile::SqliteFile(const std::filesystem::path& file) {
    sqlite3* database = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr);
    // SQLite usually hands out a connection even when opening fails, and that too must be closed,
    // so it gets its owner before the check can throw.
    database_.reset(database);
    Check(code);
    sqlite3_busy_timeout(database, BUSY_MILLISECONDS);
}

SqliteFile::Rows SqliteFile::Execute(const char* sql, std::initializer_list<std::string_view> parameters) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr));
    const Handle<sqlite3_stmt, sqlite3_finalize> owner(statement);

    int index = 0;
    for (const std::string_view text : parameters) {
        // Parameters count from 1. SQLite does not copy the text, which therefore has to stay
        // alive until the statement is finalised.
        Check(sqlite3_bind_text64(statement, ++index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    Rows rows;
    while (Check(sqlite3_step(statement)) == SQLITE_ROW) {
        auto& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            // A NULL or empty value comes as a null pointer with zero bytes, and becomes an empty
            // string.
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
            row.emplace_back(bytes, bytes + sqlite3_column_bytes(statement, column));
        }
    }
    return rows;
}

int SqliteFile::Check(int code) {
    switch (code) {
        case SQLITE_OK:
        case SQLITE_ROW:
        case SQLITE_DONE: return code;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_ERROR:  // Sound statements fail like this when the tables are not what they should be.
            throw Damaged(sqlite3_errstr(code));
        // A lock that outlasts the busy timeout, a full disk or denied access ends here and is not
        // taken for damage.
        default: throw std::runtime_error(sqlite3_errstr(code));
    }
}

}  // namespace quillaby
