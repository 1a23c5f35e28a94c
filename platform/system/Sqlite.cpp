#include "platform/system/Sqlite.h"

#include <sqlite3.h>

#include <map>

namespace platform {
namespace {

/// Long enough for a backup tool to finish reading, short enough not to look like a hang.
constexpr int lockWaitMilliseconds = 500;

/// Whether a read has failed since a database was last opened. SQLite reports bytes that it could not read as
/// corruption, though they may well be good, and only its file layer can tell the two apart.
thread_local bool readFailed = false;

/// The methods of an open file, with reads that note their failure.
struct WatchedMethods : sqlite3_io_methods {
    explicit WatchedMethods(const sqlite3_io_methods& plain) : sqlite3_io_methods(plain), plainRead(plain.xRead) {
        xRead = [](sqlite3_file* file, void* buffer, int size, sqlite3_int64 offset) {
            const int code = static_cast<const WatchedMethods*>(file->pMethods)->plainRead(file, buffer, size, offset);
            readFailed |= code != SQLITE_OK && code != SQLITE_IOERR_SHORT_READ;
            return code;
        };
    }

    decltype(xRead) plainRead;
};

/// The name of a file layer that is SQLite's own, but gives each file and journal those methods.
const char* watchedFileLayer() {
    static sqlite3_vfs* const plain = sqlite3_vfs_find(nullptr);
    static sqlite3_vfs watched = *plain;
    watched.zName = "watched";
    watched.xOpen = [](sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* flagsGranted) {
        thread_local std::map<const sqlite3_io_methods*, WatchedMethods> methods;
        const int code = plain->xOpen(plain, name, file, flags, flagsGranted);
        if (file->pMethods)
            file->pMethods = &methods.try_emplace(file->pMethods, *file->pMethods).first->second;
        return code;
    };
    sqlite3_vfs_register(&watched, 0);
    return watched.zName;
}

[[noreturn]] void fail(int code, const char* message) {
    throw readFailed ? SqliteError(SQLITE_IOERR, sqlite3_errstr(SQLITE_IOERR)) : SqliteError(code, message);
}

void check(int code, sqlite3* database) {
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE)
        fail(code, sqlite3_errmsg(database));
}

} // namespace

bool SqliteError::meansDamage() const {
    // Our statements are fixed, so a plain error from one of them means that the table is not ours.
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

SqliteStatement::SqliteStatement(sqlite3* database, const char* sql) : statement(nullptr, sqlite3_finalize) {
    sqlite3_stmt* prepared = nullptr;
    check(sqlite3_prepare_v2(database, sql, -1, &prepared, nullptr), database);
    statement.reset(prepared);
}

void SqliteStatement::bind(int parameter, const Preferences::Value& value) {
    int code = SQLITE_OK;
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        code = sqlite3_bind_int64(statement.get(), parameter, *integer);
    else if (const auto* real = std::get_if<double>(&value))
        code = sqlite3_bind_double(statement.get(), parameter, *real);
    else if (const auto* text = std::get_if<std::string>(&value))
        code =
            sqlite3_bind_text64(statement.get(), parameter, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    check(code, sqlite3_db_handle(statement.get()));
}

bool SqliteStatement::step() {
    const int code = sqlite3_step(statement.get());
    check(code, sqlite3_db_handle(statement.get()));
    if (code == SQLITE_DONE)
        sqlite3_reset(statement.get());
    return code == SQLITE_ROW;
}

std::optional<Preferences::Value> SqliteStatement::column(int index) const {
    switch (sqlite3_column_type(statement.get(), index)) {
    case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(statement.get(), index)};
    case SQLITE_FLOAT: return sqlite3_column_double(statement.get(), index);
    case SQLITE_TEXT: {
        const unsigned char* text = sqlite3_column_text(statement.get(), index);
        return std::string(text, text + sqlite3_column_bytes(statement.get(), index));
    }
    default: return std::nullopt;
    }
}

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file) : database(nullptr, sqlite3_close) {
    readFailed = false;
    // An absolute path can't be taken for a URI or for one of SQLite's special names.
    sqlite3* opened = nullptr;
    const int code = sqlite3_open_v2(std::filesystem::absolute(file).c_str(), &opened,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, watchedFileLayer());
    database.reset(opened);
    check(code, opened);
    if (sqlite3_db_readonly(opened, "main") == 1)
        throw SqliteError(SQLITE_READONLY, "the file is read-only");
    sqlite3_busy_timeout(opened, lockWaitMilliseconds);
}

void SqliteDatabase::execute(const char* sql) {
    check(sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr), database.get());
}

void SqliteDatabase::checkIntegrity() {
    SqliteStatement integrity = prepare("PRAGMA integrity_check(1)");
    if (!integrity.step() || integrity.column(0) != Preferences::Value("ok"))
        fail(SQLITE_CORRUPT, "it failed the integrity check");
}

} // namespace platform
