#pragma once

#include "platform/services/Preferences.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& message) : std::runtime_error(message), code(code) {}

    /// Whether the fault lies in what the file holds, rather than in getting at it.
    bool meansDamage() const;

private:
    int code;
};

/// A prepared statement. Every failure is thrown as a SqliteError.
class SqliteStatement {
public:
    SqliteStatement(sqlite3* database, const char* sql);

    /// Parameters count from 1.
    void bind(int parameter, const Preferences::Value& value);
    /// True while there is a row; after the last, the statement is ready to run again.
    bool step();
    /// Columns count from 0. Nothing for a NULL or a blob.
    std::optional<Preferences::Value> column(int index) const;

private:
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement;
};

/// An open database file. Closing it rolls back a transaction that was not committed.
class SqliteDatabase {
public:
    /// Creates the file if there is none.
    explicit SqliteDatabase(const std::filesystem::path& file);

    SqliteStatement prepare(const char* sql) { return {database.get(), sql}; }
    void execute(const char* sql);
    /// Throws unless the whole file can be read and is sound.
    void checkIntegrity();

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
};

} // namespace platform
