#pragma once
// One prepared SQLite statement, finalized when it goes. Kept by its owner for the life of the
// connection so that a store write does not parse SQL again. Must be destroyed before the
// connection it was prepared on.

#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace rt {

class SqliteStatement {
  public:
    SqliteStatement() = default;
    // An empty statement when the SQL does not compile on this connection (the message in error).
    static SqliteStatement Prepare(sqlite3* db, std::string_view sql, std::string& error);

    bool valid() const { return statement_ != nullptr; }
    void BindText(int index, std::string_view text);
    void BindInt(int index, long long value);
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int Step();
    bool ColumnIsInteger(int column);
    // SQLITE_INTEGER, SQLITE_TEXT, SQLITE_NULL ...: the kind of value the column holds in this row.
    int ColumnType(int column);
    long long ColumnInt(int column);
    std::string ColumnText(int column);
    // Ready for the next use: ends a read left mid-way (which would otherwise keep its snapshot
    // open) and clears the bindings.
    void Reset();

  private:
    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    std::unique_ptr<sqlite3_stmt, Finalizer> statement_;
};

}  // namespace rt
