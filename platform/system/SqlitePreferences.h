#pragma once

#include "platform/services/Log.h"
#include "platform/services/Preferences.h"
#include "platform/system/DataFolder.h"

#include <filesystem>

namespace platform {

class SqliteDatabase;

/// The preferences in `preferences.db`: one table of keys and values, and one durable transaction for each flush.
///
/// The file is open only while it is read or written. A damaged one is moved aside, never written over.
class SqlitePreferences : public Preferences {
public:
    /// Throws when the file is there but can't be reached, for then it may well hold a good save.
    SqlitePreferences(DataFolder& folder, Log& log);

private:
    bool commit(const Changes& changes) override;

    SqliteDatabase open() const;
    Values read() const;
    void write(const Changes& changes) const;
    void moveAside(const std::string& reason) const;

    DataFolder& folder;
    std::filesystem::path file;
    Log& log;
};

} // namespace platform
