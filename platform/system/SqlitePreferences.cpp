#include "platform/system/SqlitePreferences.h"

#include "platform/system/Sqlite.h"

#include <sqlite3.h>

namespace platform {

namespace fs = std::filesystem;

SqlitePreferences::SqlitePreferences(DataFolder& folder, Log& log)
    : folder(folder), file(folder.path() / "preferences.db"), log(log) {
    try {
        if (fs::exists(file))
            values = read();
    } catch (const SqliteError& error) {
        if (!error.meansDamage())
            throw std::runtime_error("The save " + file.string() + " can't be opened: " + error.what() + ".");
        moveAside(error.what());
    }
}

bool SqlitePreferences::commit(const Changes& changes) {
    try {
        folder.hold();
        try {
            write(changes);
        } catch (const SqliteError& error) {
            if (!error.meansDamage())
                throw;
            moveAside(error.what());
            write(changes);
        }
        return true;
    } catch (const std::runtime_error& error) {
        const std::string reason = error.what();
        log.error("Writing " + file.string() + " failed: " + reason + (reason.ends_with('.') ? "" : "."));
        return false;
    }
}

SqliteDatabase SqlitePreferences::open() const {
    // SQLite takes a file of one byte for an empty one, and would write over it.
    if (std::error_code missing; fs::file_size(file, missing) == 1)
        throw SqliteError(SQLITE_NOTADB, "file is not a database");
    return SqliteDatabase(file);
}

Preferences::Values SqlitePreferences::read() const {
    SqliteDatabase database = open();
    database.checkIntegrity();
    // A first save that was cut short leaves a database without any table.
    if (!database.prepare("SELECT 1 FROM sqlite_master").step())
        return {};

    Values stored;
    SqliteStatement rows = database.prepare("SELECT key, value FROM preferences WHERE typeof(key) = 'text'");
    while (rows.step())
        if (auto value = rows.column(1))
            stored.insert_or_assign(std::get<std::string>(rows.column(0).value()), std::move(*value));
    return stored;
}

void SqlitePreferences::write(const Changes& changes) const {
    SqliteDatabase database = open();
    // EXTRA also syncs the folder, without which a power cut could bring the journal back and undo the save.
    database.execute("PRAGMA synchronous = EXTRA; BEGIN IMMEDIATE");
    const bool isNew = !database.prepare("SELECT 1 FROM sqlite_master").step();
    if (isNew)
        database.execute("CREATE TABLE preferences(key TEXT PRIMARY KEY, value)");
    if (changes.deleteAll)
        database.execute("DELETE FROM preferences");

    // A new file may stand in for one that was lost while the game ran, so it gets everything that memory holds.
    SqliteStatement insert = database.prepare("INSERT OR REPLACE INTO preferences(key, value) VALUES(?, ?)");
    for (const auto& [key, value] : isNew ? values : changes.written) {
        insert.bind(1, key);
        insert.bind(2, value);
        insert.step();
    }
    database.execute("COMMIT");
}

void SqlitePreferences::moveAside(const std::string& reason) const {
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(fs::symlink_status(aside)); ++number)
        aside = file.string() + ".damaged-" + std::to_string(number);

    // A journal belongs to its file: left behind, it would be played into the new one.
    for (const char* suffix : {"-journal", "-wal", "-shm", ""})
        if (fs::exists(file.string() + suffix))
            fs::rename(file.string() + suffix, aside + suffix);
    log.error("The save is damaged (" + reason + ") and was moved to " + aside + "; a new one takes its place.");
}

} // namespace platform
