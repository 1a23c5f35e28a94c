#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

/// The persistent key-value store. Reads and writes go to a copy in memory; flush makes them durable.
///
/// A getter gives its fallback when the key is missing or its value can't stand for the type asked for, so that
/// `field = getInt(key, field)` leaves the field alone unless the store has something usable.
class Preferences {
public:
    /// Numbers are kept as wide as a file may hold them, and narrowed when they are read.
    using Value = std::variant<std::int64_t, double, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    virtual ~Preferences() = default;

    bool hasKey(std::string_view key) const { return values.contains(key); }
    int getInt(std::string_view key, int fallback = 0) const;
    /// A stored number beyond the range of a float reads as the nearest finite one.
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getText(std::string_view key, std::string_view fallback = "") const;

    void setInt(std::string_view key, int value) { set(key, std::int64_t{value}); }
    void setFloat(std::string_view key, float value) { set(key, double{value}); }
    void setText(std::string_view key, std::string_view value) { set(key, std::string(value)); }
    void deleteAll();

    /// Stores every change since the last successful flush, all or nothing. A failure is logged with its reason
    /// and leaves the changes pending.
    [[nodiscard]] bool flush();
    bool lastFlushFailed() const { return flushFailed; }

protected:
    struct Changes {
        bool deleteAll = false; ///< comes before the writes
        Values written;
    };

    virtual bool commit(const Changes& changes) = 0;

    Values values;

private:
    void set(std::string_view key, const Value& value);
    /// The key's value if it is a number, else not a number.
    double number(std::string_view key) const;

    Changes pending;
    bool flushFailed = false;
};

} // namespace platform
