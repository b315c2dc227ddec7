/*
 * Owns one prepared statement and passes its calls on to SQLite; a use runs Bind, Step until the
 * rows end, column reads after each row, then Reset.
 */
#include "platform/prefs/SqliteStatement.h"

#include <sqlite3.h>

#include <utility>

namespace wt {

SqliteStatement::SqliteStatement(sqlite3* connection, std::string_view sql) {
    if (sqlite3_prepare_v3(connection, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement_,
                           nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement_);
        statement_ = nullptr;
    }
}

// Finalising null does nothing, so a moved-from or uncompiled statement needs no check.
SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : statement_(std::exchange(other.statement_, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    // On a self-move the handle would be finalised and then kept, leaving it dangling.
    if (this != &other) {
        sqlite3_finalize(statement_);
        statement_ = std::exchange(other.statement_, nullptr);
    }
    return *this;
}

// SQLITE_TRANSIENT makes SQLite copy the text, so the view need not outlive this call.
SqliteStatement& SqliteStatement::Bind(int parameter, std::string_view text) {
    // An empty view may have no data pointer, which SQLite would store as NULL.
    sqlite3_bind_text64(statement_, parameter, text.empty() ? "" : text.data(), text.size(), SQLITE_TRANSIENT,
                        SQLITE_UTF8);
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int parameter, std::int64_t number) {
    sqlite3_bind_int64(statement_, parameter, number);
    return *this;
}

void SqliteStatement::Reset() {
    // Resetting alone keeps the bindings, and SQLite refuses new ones on a statement still in a
    // run.
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

int SqliteStatement::Step() { return sqlite3_step(statement_); }

int SqliteStatement::ColumnType(int column) const { return sqlite3_column_type(statement_, column); }

std::int64_t SqliteStatement::ColumnInteger(int column) const { return sqlite3_column_int64(statement_, column); }

std::string SqliteStatement::ColumnText(int column) const {
    // Text is fetched before its byte count, as the fetch may convert the value and change its
    // length.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))) : std::string();
}

}  // namespace wt
