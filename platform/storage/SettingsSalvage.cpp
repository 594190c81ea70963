/*
 * Recovers key/value rows from a damaged SQLite file and returns them as a list with one entry per
 * key. `Read` opens the file through `Connection`, checks which columns exist, and hands both to a
 * `Scan`. The scan normally walks the table by rowid from both ends, and falls back to a plain
 * select where rowids cannot be used. Both routes turn rows into settings through `RowAt` and
 * collect them in one ordered map, from which `Rows` builds the result. Failures along the way are
 * not thrown: they end a pass early or leave the result empty.
 */
#include "platform/storage/SettingsSalvage.h"

#include <sqlite3.h>

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string_view>

namespace bw {
namespace {

// How many seeks past damaged pages one scan tries before it gives up.
constexpr int MostSeeks = 200;

class Connection {
  public:
    explicit Connection(const std::filesystem::path& file) {
        if (sqlite3_open_v2(file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
            SQLITE_OK) {
            // SQLite can hand back a handle even when opening fails, and it still has to be
            // closed. The null left behind is what `Read` tests.
            sqlite3_close(_db);
            _db = nullptr;
            return;
        }
        // The damaged file stays as it is: no checkpoint of its log into it on close.
        sqlite3_db_config(_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_exec(_db, "PRAGMA query_only=1", nullptr, nullptr, nullptr);
        sqlite3_busy_timeout(_db, 2000);
    }
    ~Connection() { sqlite3_close(_db); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    sqlite3* Get() const { return _db; }

  private:
    sqlite3* _db = nullptr;
};

// Owns one prepared statement. A null connection or SQL that does not compile leaves it null, so
// test it before stepping; `ByRowid` relies on that to detect a table without rowids.
class Statement {
  public:
    Statement(sqlite3* db, const std::string& sql) {
        if (db && sqlite3_prepare_v2(db, sql.c_str(), -1, &_statement, nullptr) != SQLITE_OK) {
            sqlite3_finalize(_statement);
            _statement = nullptr;
        }
    }
    ~Statement() { sqlite3_finalize(_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* Get() const { return _statement; }
    explicit operator bool() const { return _statement != nullptr; }

  private:
    sqlite3_stmt* _statement = nullptr;
};

// Which of the columns the store reads the table has.
struct Columns {
    bool key = false;
    bool type = false;
    bool value = false;
};

// Names are compared without case, as SQLite does, so a column "KEY" counts. If the table is
// absent or its schema cannot be read, all three flags stay false.
Columns ColumnsOf(sqlite3* db) {
    Columns columns;
    Statement info(db, "PRAGMA table_info('settings')");
    if (!info) return columns;
    while (sqlite3_step(info.Get()) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(info.Get(), 1));
        const char* name = text ? text : "";
        columns.key = columns.key || sqlite3_stricmp(name, "key") == 0;
        columns.type = columns.type || sqlite3_stricmp(name, "type") == 0;
        columns.value = columns.value || sqlite3_stricmp(name, "value") == 0;
    }
    return columns;
}

std::optional<SalvagedSetting> RowAt(sqlite3_stmt* row, bool hasType) {
    // Columns: 0 rowid (or nothing), 1 key, 2 type (or nothing), 3 value.
    if (sqlite3_column_type(row, 1) == SQLITE_NULL) return std::nullopt;
    SalvagedSetting setting;
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
    // The text is fetched before its length, so the byte count belongs to the UTF-8 form; using
    // that count also keeps a key with a zero byte inside whole.
    setting.key.assign(key ? key : "", static_cast<std::size_t>(sqlite3_column_bytes(row, 1)));
    StoredValue& stored = setting.stored;
    // The type is first derived from how SQLite actually holds the value, which is the answer when
    // the table has no usable type column.
    switch (sqlite3_column_type(row, 3)) {
        case SQLITE_INTEGER:
            stored.value = static_cast<std::int64_t>(sqlite3_column_int64(row, 3));
            stored.type = StoredValue::IntType;
            break;
        case SQLITE_FLOAT:
            stored.value = sqlite3_column_double(row, 3);
            stored.type = StoredValue::FloatType;
            break;
        case SQLITE_NULL:
            stored.value = std::monostate{};
            stored.type = StoredValue::StringType;
            break;
        default: {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, 3));
            stored.value =
                std::string(bytes ? bytes : "", static_cast<std::size_t>(sqlite3_column_bytes(row, 3)));
            stored.type = StoredValue::StringType;
        }
    }
    // An integer in the type column overrides the derived type. One outside the range of int
    // becomes -1 instead of being cut down: 4294967296 would otherwise turn into 0.
    if (hasType && sqlite3_column_type(row, 2) == SQLITE_INTEGER) {
        const sqlite3_int64 type = sqlite3_column_int64(row, 2);
        stored.type = type >= std::numeric_limits<int>::min() && type <= std::numeric_limits<int>::max()
                          ? static_cast<int>(type)
                          : -1;
    }
    return setting;
}

class Scan {
  public:
    Scan(sqlite3* db, const Columns& columns) : _db(db), _hasType(columns.type) {}

    // Rows by rowid, read from the top down until a damaged page stops the scan, then from the
    // bottom up, seeking past damaged pages in growing steps, until the two meet.
    bool ByRowid() {
        // NULL stands in for a missing type so that the column positions `RowAt` uses stay the
        // same. Naming an absent column in double quotes could make SQLite read it as a string
        // literal.
        const std::string select = std::string("SELECT rowid, \"key\", ") + (_hasType ? "\"type\"" : "NULL") +
                                   ", \"value\" FROM settings NOT INDEXED ";
        Statement down(_db, select + "WHERE rowid <= ?1 ORDER BY rowid DESC");
        Statement up(_db, select + "WHERE rowid >= ?1 ORDER BY rowid");
        if (!down || !up) return false;

        std::int64_t lowest = std::numeric_limits<std::int64_t>::max();
        bool any = false;
        sqlite3_bind_int64(down.Get(), 1, std::numeric_limits<std::int64_t>::max());
        int status;
        while ((status = sqlite3_step(down.Get())) == SQLITE_ROW && !Full()) {
            lowest = sqlite3_column_int64(down.Get(), 0);
            any = true;
            Take(down.Get(), lowest);
        }
        // Reaching the end means the downward pass saw the whole table, so the upward pass is
        // needed only after an error.
        if (status == SQLITE_DONE) return true;

        std::int64_t from = std::numeric_limits<std::int64_t>::min();
        std::int64_t step = 1;
        for (int seeks = 0; seeks < MostSeeks && !Full(); ++seeks) {
            // A statement must be reset before a new start can be bound to it, also after it
            // stopped on an error.
            sqlite3_reset(up.Get());
            sqlite3_bind_int64(up.Get(), 1, from);
            bool moved = false;
            while ((status = sqlite3_step(up.Get())) == SQLITE_ROW && !Full()) {
                const std::int64_t rowid = sqlite3_column_int64(up.Get(), 0);
                // From here up the downward pass has already read the rows.
                if (any && rowid >= lowest) return true;
                Take(up.Get(), rowid);
                from = rowid;
                moved = true;
                step = 1;
            }
            if (status == SQLITE_DONE) return true;
            // A damaged page: seek past it, further each time the seek lands in it again.
            if (from < 1 && !moved) {
                // The first seek starts at the smallest possible rowid. If it yields nothing, the
                // next starts at 1, where ordinary rowids begin, rather than creeping up from the
                // far negative end.
                from = 1;
                continue;
            }
            // Tested by subtraction, because `from + step` could overflow.
            if (from > std::numeric_limits<std::int64_t>::max() - step) return true;
            // If row 40 was the last one read, the seeks start at 41, then 43, 47 and 55 while
            // each fails. A row that is read sets the step back to 1.
            from += step;
            if (any && from >= lowest) return true;
            if (step < (std::int64_t{1} << 40)) step *= 2;
        }
        return true;
    }

    // Every row in the order the table or view gives them, until an error stops it.
    void Plain() {
        const std::string select = std::string("SELECT NULL, \"key\", ") + (_hasType ? "\"type\"" : "NULL") +
                                   ", \"value\" FROM settings";
        Statement all(_db, select);
        if (!all) return;
        std::int64_t order = 0;
        while (sqlite3_step(all.Get()) == SQLITE_ROW && !Full())
            Take(all.Get(), order++);
    }

    std::vector<SalvagedSetting> Rows() const {
        std::vector<SalvagedSetting> rows;
        std::set<std::string_view> keys;
        // The map runs in ascending order, so when a key occurs twice the row with the lowest
        // rowid wins. The views in `keys` point into `_rows`, which must not change during the
        // loop.
        for (const auto& [rowid, setting] : _rows) {
            if (keys.insert(setting.key).second) rows.push_back(setting);
        }
        return rows;
    }

  private:
    void Take(sqlite3_stmt* row, std::int64_t order) {
        // Rows with a null key are dropped and do not count towards the limit; a position already
        // taken keeps its first row.
        if (std::optional<SalvagedSetting> setting = RowAt(row, _hasType))
            _rows.emplace(order, std::move(*setting));
    }
    bool Full() const { return _rows.size() >= SettingsSalvage::MostRows; }

    sqlite3* _db;
    bool _hasType;
    std::map<std::int64_t, SalvagedSetting> _rows;
};

}  // namespace

std::vector<SalvagedSetting> SettingsSalvage::Read(const std::filesystem::path& file) {
    // Declared first so that it is destroyed last: SQLite refuses to close a connection that still
    // has unfinalized statements.
    const Connection connection(file);
    sqlite3* db = connection.Get();
    if (!db) return {};
    const Columns columns = ColumnsOf(db);
    if (!columns.key || !columns.value) return {};
    Scan scan(db, columns);
    // A view has no rowids to seek by: its rows come as it gives them.
    Statement kind(db, "SELECT type FROM sqlite_schema WHERE name = 'settings' COLLATE NOCASE");
    const bool view =
        kind && sqlite3_step(kind.Get()) == SQLITE_ROW &&
        sqlite3_stricmp(reinterpret_cast<const char*>(sqlite3_column_text(kind.Get(), 0)), "view") == 0;
    // `ByRowid` returns false only before it has taken a row, so the positions `Plain` counts from
    // 0 cannot collide with rowids.
    if (view || !scan.ByRowid()) scan.Plain();
    return scan.Rows();
}

}  // namespace bw
