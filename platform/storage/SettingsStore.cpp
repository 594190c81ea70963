/*
 * Keeps typed settings in one SQLite table, where each row holds a key, a type number and a value.
 * Reads and writes go through three prepared statements owned by Impl, and StatementScope resets
 * them after each use, so results must be copied out before the scope ends. Opening a file checks
 * its integrity and replaces a damaged store with a new one. The connection is opened without
 * SQLite's own locking, so a store must not be used by two threads at once.
 */
#include "platform/storage/SettingsStore.h"

#include <sqlite3.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/storage/StorageError.h"

namespace bw {

struct SettingsStore::Impl {
    sqlite3* db = nullptr;
    sqlite3_stmt* get = nullptr;
    sqlite3_stmt* put = nullptr;
    sqlite3_stmt* remove = nullptr;

    ~Impl() { Close(); }

    // Thrown by Open when the file is not a store or its pages are damaged.
    struct DamagedStore : StorageError {
        using StorageError::StorageError;
    };

    void Exec(const char* sql) const {
        char* error = nullptr;
        const int status = sqlite3_exec(db, sql, nullptr, nullptr, &error);
        if (status != SQLITE_OK) {
            // The message is copied first because SQLite allocated it and it is freed on the next
            // line.
            std::string message = error ? error : "unknown error";
            sqlite3_free(error);
            // Extended result codes keep the primary code in the low byte: SQLITE_CORRUPT_INDEX is
            // 779, and 779 & 0xff is 11, SQLITE_CORRUPT.
            const int primary = status & 0xff;
            if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) throw DamagedStore(message);
            throw StorageError(std::string("Settings store: ") + message);
        }
    }

    void Open(const std::string& path) {
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
        // Even a failed open usually leaves a handle, which carries the error text and must still
        // be closed; the destructor does that when this throws.
        if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
            const std::string message = db ? sqlite3_errmsg(db) : "out of memory";
            throw StorageError("Settings store '" + path + "' could not be opened: " + message);
        }
        // SQLite falls back to reading only when the file is write-protected; every later
        // write would then be lost, so such a store is refused at once.
        if (sqlite3_db_readonly(db, "main") == 1) {
            throw StorageError("Settings store '" + path + "' is a read-only file: the game could not save");
        }
        // Waits up to five seconds for a lock held by another connection before a call fails as
        // busy.
        sqlite3_busy_timeout(db, 5000);
        if (path != ":memory:") {
            // WAL with NORMAL sync: each commit is durable against a killed process (the log
            // is written before the commit returns); a checkpoint syncs it to the main file.
            Exec("PRAGMA journal_mode=WAL");
            Exec("PRAGMA synchronous=NORMAL");
        }
        Exec(
            "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
            "value)");
        // The statements can only be prepared once the table exists, so they come after CREATE
        // TABLE.
        Prepare("SELECT type, value FROM settings WHERE key = ?1", &get);
        // Writing an existing key replaces its type along with its value, so a key may change from
        // a number to a text.
        Prepare(
            "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3) "
            "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
            &put);
        Prepare("DELETE FROM settings WHERE key = ?1", &remove);
        if (path != ":memory:" && !Intact()) throw DamagedStore("failed its integrity check");
    }

    // True when the file's pages and the table's index agree.
    bool Intact() const {
        sqlite3_stmt* check = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) return false;
        // The check returns a single row "ok" for a sound file; otherwise its rows describe the
        // problems, so the first row is enough to decide.
        bool ok = sqlite3_step(check) == SQLITE_ROW;
        if (ok) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
            ok = text && std::string_view(text) == "ok";
        }
        sqlite3_finalize(check);
        return ok;
    }

    // Statements go first, because sqlite3_close refuses to close a connection that still has any.
    // Everything is set to null afterwards, so a second call does nothing; the constructor relies
    // on this when it closes a damaged store and the destructor later runs as well.
    void Close() {
        sqlite3_finalize(get);
        sqlite3_finalize(put);
        sqlite3_finalize(remove);
        get = put = remove = nullptr;
        if (db) sqlite3_close(db);
        db = nullptr;
    }

    void Prepare(const char* sql, sqlite3_stmt** statement) const {
        if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) != SQLITE_OK) {
            throw StorageError(std::string("Settings store: ") + sqlite3_errmsg(db));
        }
    }
};

namespace {
void BindKey(sqlite3_stmt* statement, std::string_view key) {
    // The length is passed explicitly because a string_view need not end in a null character, and
    // SQLITE_TRANSIENT makes SQLite take its own copy.
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

// Resets a statement when the read or write is done, whatever happened.
struct StatementScope {
    sqlite3_stmt* statement;
    ~StatementScope() {
        // A SELECT that stopped on a row keeps its read transaction open until it is reset, and a
        // statement cannot be bound again before that.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

// Returns the slot itself by reference, so callers can read or replace the pointer. The slot does
// not own the store.
SettingsStore*& ActiveSlot() {
    static SettingsStore* active = nullptr;
    return active;
}
}  // namespace

SettingsStore::SettingsStore() : _file(":memory:"), _impl(std::make_unique<Impl>()) {
    _impl->Open(":memory:");
}

SettingsStore::SettingsStore(const std::filesystem::path& file)
    : _file(file), _impl(std::make_unique<Impl>()) {
    try {
        _impl->Open(file.string());
    } catch (const Impl::DamagedStore& damage) {
        // A damaged store is kept aside for inspection and the game goes on with a new one:
        // the defaults are a better start than a game that never opens again.
        _impl->Close();
        // The connection is closed by now, so the files can be moved and opened afresh. An earlier
        // ".corrupt" file is replaced by the rename.
        std::filesystem::path aside = file;
        aside += ".corrupt";
        std::error_code ignored;
        std::filesystem::rename(file, aside, ignored);
        if (ignored)
            throw StorageError("Settings store '" + file.string() +
                               "' is damaged and could not be set aside");
        // SQLite finds the log and shared-memory files by the store's name, so leaving them would
        // pair the old log with the new store. Either may be absent, so failures are ignored.
        for (const char* suffix : {"-wal", "-shm"}) {
            std::filesystem::path side = file;
            side += suffix;
            std::filesystem::path sideAside = aside;
            sideAside += suffix;
            std::filesystem::rename(side, sideAside, ignored);
        }
        Log::Error("Settings store '" + file.string() + "' was damaged (" + damage.what() + "); kept as '" +
                   aside.string() + "', starting from the defaults");
        _impl = std::make_unique<Impl>();
        // This second attempt is not guarded: if the new store cannot be opened either, the error
        // reaches the caller.
        _impl->Open(file.string());
    }
}

std::unique_ptr<SettingsStore> SettingsStore::InMemory() {
    return std::unique_ptr<SettingsStore>(new SettingsStore());
}

SettingsStore::~SettingsStore() {
    // Clears the active slot if it points here, so Active never returns a destroyed store.
    if (ActiveSlot() == this) ActiveSlot() = nullptr;
}

namespace {
// Reads the row of `key` when it holds `type`; false otherwise.
bool ReadRow(sqlite3_stmt* get, std::string_view key, SettingsStore::Type type) {
    // On success the statement stays on the found row, so the caller can read column 1 before its
    // scope resets it. Types are not converted: GetInt on a key stored as a float gives the
    // default.
    BindKey(get, key);
    if (sqlite3_step(get) != SQLITE_ROW) return false;
    return sqlite3_column_int(get, 0) == static_cast<int>(type);
}
}  // namespace

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    StatementScope scope{_impl->get};
    if (!ReadRow(_impl->get, key, Type::Int)) return defaultValue;
    return sqlite3_column_int(_impl->get, 1);
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    StatementScope scope{_impl->get};
    if (!ReadRow(_impl->get, key, Type::Float)) return defaultValue;
    return static_cast<float>(sqlite3_column_double(_impl->get, 1));
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    StatementScope scope{_impl->get};
    if (!ReadRow(_impl->get, key, Type::String)) return std::string(defaultValue);
    // The text is fetched before its size, since fetching may convert the value and the byte count
    // must describe the result. Using the count also keeps null characters inside the text.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_impl->get, 1));
    const int size = sqlite3_column_bytes(_impl->get, 1);
    return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

void SettingsStore::Write(std::string_view key, const Value& value) {
    sqlite3_stmt* put = _impl->put;
    StatementScope scope{put};
    BindKey(put, key);
    // The variant's index is stored as the type number and ReadRow compares it with Type, so the
    // order of the alternatives in Value must match the values of Type.
    sqlite3_bind_int(put, 2, static_cast<int>(value.index()));
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(put, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        sqlite3_bind_double(put, 3, static_cast<double>(*f));
    } else {
        const std::string& s = std::get<std::string>(value);
        sqlite3_bind_text(put, 3, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
    // A failed write is logged, not thrown, and the previous value stays in the table.
    if (sqlite3_step(put) != SQLITE_DONE) {
        Log::Error("Settings store: could not write '" + std::string(key) +
                   "': " + sqlite3_errmsg(_impl->db));
    }
}

void SettingsStore::SetInt(std::string_view key, int value) {
    Write(key, value);
}
void SettingsStore::SetFloat(std::string_view key, float value) {
    Write(key, value);
}
void SettingsStore::SetString(std::string_view key, std::string_view value) {
    Write(key, std::string(value));
}

bool SettingsStore::HasKey(std::string_view key) const {
    StatementScope scope{_impl->get};
    BindKey(_impl->get, key);
    // True for a value of any type, so a typed getter can still return its default for this key.
    return sqlite3_step(_impl->get) == SQLITE_ROW;
}

void SettingsStore::DeleteKey(std::string_view key) {
    StatementScope scope{_impl->remove};
    BindKey(_impl->remove, key);
    // Deleting a key that is not there also ends in SQLITE_DONE and is no error.
    if (sqlite3_step(_impl->remove) != SQLITE_DONE) {
        Log::Error("Settings store: could not delete '" + std::string(key) +
                   "': " + sqlite3_errmsg(_impl->db));
    }
}

void SettingsStore::DeleteAll() {
    try {
        _impl->Exec("DELETE FROM settings");
    } catch (const StorageError& e) {
        Log::Error(e.what());
    }
}

void SettingsStore::Save() {
    if (_file == ":memory:") return;
    // Each write has already been committed on its own; this only moves the logged changes into
    // the main file.
    if (sqlite3_wal_checkpoint_v2(_impl->db, nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr) !=
        SQLITE_OK) {
        // Busy (another process reads): the log keeps every value safe meanwhile.
        Log::Info(std::string("Settings store: checkpoint postponed: ") + sqlite3_errmsg(_impl->db));
    }
}

std::vector<SettingsStore::Entry> SettingsStore::All() const {
    std::vector<Entry> entries;
    sqlite3_stmt* statement = nullptr;
    // Uses a statement of its own, so it must be finalized by hand below.
    _impl->Prepare("SELECT key, type, value FROM settings ORDER BY key", &statement);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        Entry entry;
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        entry.key = key ? key : "";
        switch (static_cast<Type>(sqlite3_column_int(statement, 1))) {
            case Type::Int:
                entry.value = sqlite3_column_int(statement, 2);
                break;
            case Type::Float:
                entry.value = static_cast<float>(sqlite3_column_double(statement, 2));
                break;
            // Texts, and any type number not handled above, are returned as text.
            default: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 2));
                entry.value = std::string(text ? text : "");
            }
        }
        entries.push_back(std::move(entry));
    }
    sqlite3_finalize(statement);
    return entries;
}

SettingsStore& SettingsStore::Active() {
    if (SettingsStore* active = ActiveSlot()) return *active;
    // Created on first need and kept for the rest of the process; what is stored in it is gone
    // when the process ends.
    static std::unique_ptr<SettingsStore> fallback = InMemory();
    return *fallback;
}

void SettingsStore::SetActive(SettingsStore* store) {
    // The caller keeps ownership, and null brings back the in-memory fallback.
    ActiveSlot() = store;
}

}  // namespace bw
