#pragma once
#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace wt {

// One prepared statement, compiled once and reused; parameters are always
// bound, never pasted into the text. Lives no longer than its connection.
class SqliteStatement {
public:
    SqliteStatement() = default;
    SqliteStatement(sqlite3* connection, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // False when the text did not compile (the connection holds the reason).
    bool valid() const { return statement_ != nullptr; }

    // Parameters count from 1.
    SqliteStatement& Bind(int parameter, std::string_view text);
    SqliteStatement& Bind(int parameter, std::int64_t number);

    // One step: SQLITE_ROW, SQLITE_DONE or an error code.
    int Step();
    int ColumnType(int column) const;
    std::int64_t ColumnInteger(int column) const;
    std::string ColumnText(int column) const;
    // Call when done with a run: ends its read snapshot and clears the bindings.
    void Reset();

private:
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace wt
