/*
 * Wraps SQLite's C calls so that a compiled statement is bound, stepped, read and reset through
 * one owning object.
 */
#include "platform/backend/sqlite/SqliteStatement.h"

#include <sqlite3.h>

namespace rt {

void SqliteStatement::Finalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqliteStatement SqliteStatement::Prepare(sqlite3* db, std::string_view sql, std::string& error) {
    SqliteStatement result;
    sqlite3_stmt* raw = nullptr;
    // PREPARE_PERSISTENT: these statements live as long as the connection.
    if (sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &raw, nullptr) !=
        SQLITE_OK) {
        sqlite3_finalize(raw);
        error = sqlite3_errmsg(db);
        return result;
    }
    // SQL that is blank or only a comment compiles to no statement: SQLITE_OK with raw null, so
    // valid() is false while error stays untouched.
    result.statement_.reset(raw);
    return result;
}

// Parameters count from 1, while the Column methods count from 0.
void SqliteStatement::BindText(int index, std::string_view text) {
    // SQLITE_TRANSIENT: the caller's view may not outlive the call.
    sqlite3_bind_text64(statement_.get(), index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void SqliteStatement::BindInt(int index, long long value) {
    sqlite3_bind_int64(statement_.get(), index, value);
}

int SqliteStatement::Step() {
    return sqlite3_step(statement_.get());
}

bool SqliteStatement::ColumnIsInteger(int column) {
    return sqlite3_column_type(statement_.get(), column) == SQLITE_INTEGER;
}

int SqliteStatement::ColumnType(int column) {
    return sqlite3_column_type(statement_.get(), column);
}

long long SqliteStatement::ColumnInt(int column) {
    return sqlite3_column_int64(statement_.get(), column);
}

std::string SqliteStatement::ColumnText(int column) {
    const unsigned char* text = sqlite3_column_text(statement_.get(), column);
    // Asked for after the text: sqlite3_column_text may convert the value (integer 42 becomes
    // "42"), and the byte count must be that of the converted form. The explicit size also keeps
    // embedded zero bytes.
    const int size = sqlite3_column_bytes(statement_.get(), column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(size)) : std::string();
}

void SqliteStatement::Reset() {
    // SQLite refuses to bind on a statement still mid-run, so the reset must precede the next
    // Bind.
    sqlite3_reset(statement_.get());
    sqlite3_clear_bindings(statement_.get());
}

}  // namespace rt
