#include "platform/storage/SettingsStore.h"

#include <sqlite3.h>

#include <limits>
#include <map>
#include <set>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Platform.h"
#include "platform/core/PrintableText.h"
#include "platform/storage/FileAside.h"
#include "platform/storage/SettingsSalvage.h"
#include "platform/storage/StorageError.h"
#include "platform/storage/StoredValue.h"

namespace bw {

struct SettingsStore::Impl {
    sqlite3* db = nullptr;
    sqlite3_stmt* get = nullptr;
    sqlite3_stmt* put = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* keepRefused = nullptr;
    // Writes the disk did not take, by key (nothing: a delete); tried again with every write.
    std::map<std::string, std::optional<Value>, std::less<>> heldBack;
    // Keys whose stored value could not be read as asked; copied aside before they are replaced.
    std::set<std::string, std::less<>> refused;
    // What was logged already: the readings of odd values (key and type asked for), and
    // whether the checkpoint is failing.
    std::set<std::string, std::less<>> reported;
    bool checkpointFailing = false;
    // The connection's count of changed rows at the last save that reached the disk.
    sqlite3_int64 savedChanges = -1;

    ~Impl() { Close(); }

    // Thrown by Open when the file is not a store or its pages are damaged.
    struct DamagedStore : StorageError {
        using StorageError::StorageError;
    };
    // Thrown by Open when the disk refuses what opening needs (a full or failing disk).
    struct DiskRefused : StorageError {
        using StorageError::StorageError;
    };

    [[noreturn]] void Fail(int status, const std::string& message) const {
        const int primary = status & 0xff;
        if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) throw DamagedStore(message);
        if (primary == SQLITE_IOERR || primary == SQLITE_FULL) throw DiskRefused(message);
        throw StorageError("Settings store: " + message);
    }

    void Exec(const char* sql) const {
        char* error = nullptr;
        const int status = sqlite3_exec(db, sql, nullptr, nullptr, &error);
        if (status != SQLITE_OK) {
            std::string message = error ? error : "unknown error";
            sqlite3_free(error);
            Fail(status, message);
        }
    }

    // Runs a statement whose failure the caller handles; its status.
    int Try(const char* sql) const { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

    // `alone`: the store is this process's only (no shared-memory index for other processes
    // to meet in, which a full disk cannot hold).
    void Open(const std::string& path, bool alone = false) {
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
        if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
            const std::string message = db ? sqlite3_errmsg(db) : "out of memory";
            throw StorageError("Settings store '" + path + "' could not be opened: " + message);
        }
        sqlite3_extended_result_codes(db, 1);
        // SQLite falls back to reading only when the file is write-protected; every later
        // write would then be lost, so such a store is refused at once.
        if (sqlite3_db_readonly(db, "main") == 1) {
            throw StorageError("Settings store '" + path + "' is a read-only file: the game could not save");
        }
        sqlite3_busy_timeout(db, 5000);
        if (path != ":memory:") {
            if (alone) Exec("PRAGMA locking_mode=EXCLUSIVE");
            // WAL with NORMAL sync: each commit is durable against a killed process (the log
            // is written before the commit returns); a checkpoint syncs it to the main file.
            Exec("PRAGMA journal_mode=WAL");
            Exec("PRAGMA synchronous=NORMAL");
            CheckTable();
        }
        Exec(
            "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
            "value)");
        Prepare("SELECT type, value FROM settings WHERE key = ?1", &get);
        Prepare(
            "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3) "
            "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
            &put);
        Prepare("DELETE FROM settings WHERE key = ?1", &remove);
        if (path != ":memory:" && !Intact()) throw DamagedStore("failed its integrity check");
    }

    // A "settings" that another program made (a view, other columns) is no store of ours.
    void CheckTable() const {
        sqlite3_stmt* schema = nullptr;
        int status =
            sqlite3_prepare_v2(db, "SELECT type FROM sqlite_schema WHERE name = 'settings' COLLATE NOCASE",
                               -1, &schema, nullptr);
        if (status != SQLITE_OK) Fail(status, sqlite3_errmsg(db));
        status = sqlite3_step(schema);
        const auto* kind =
            status == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(schema, 0)) : nullptr;
        const std::string found = kind ? kind : "";
        sqlite3_finalize(schema);
        if (status != SQLITE_ROW && status != SQLITE_DONE) Fail(status, sqlite3_errmsg(db));
        if (status == SQLITE_DONE) return;
        if (found != "table")
            throw DamagedStore("its \"settings\" is a " + found + ", not the store's table");

        sqlite3_stmt* info = nullptr;
        status = sqlite3_prepare_v2(db, "PRAGMA table_info('settings')", -1, &info, nullptr);
        if (status != SQLITE_OK) Fail(status, sqlite3_errmsg(db));
        std::set<std::string> columns;
        while ((status = sqlite3_step(info)) == SQLITE_ROW) {
            const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(info, 1));
            columns.insert(name ? name : "");
        }
        sqlite3_finalize(info);
        if (status != SQLITE_DONE) Fail(status, sqlite3_errmsg(db));
        if (columns != std::set<std::string>{"key", "type", "value"}) {
            std::string list;
            for (const std::string& column : columns)
                list += (list.empty() ? "" : ", ") + column;
            throw DamagedStore("its \"settings\" table has the columns " + list + ", not key, type, value");
        }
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

    void Close() {
        for (sqlite3_stmt** statement : {&get, &put, &remove, &keepRefused}) {
            sqlite3_finalize(*statement);
            *statement = nullptr;
        }
        if (db) sqlite3_close(db);
        db = nullptr;
    }

    void Prepare(const char* sql, sqlite3_stmt** statement) const {
        const int status = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
        if (status != SQLITE_OK) Fail(status, sqlite3_errmsg(db));
    }

    std::optional<StoredValue> Row(std::string_view key);
    template <typename T>
    T Take(std::string_view key, const StoredValue& stored, const StoredValue::Read<T>& read, T defaultValue,
           const char* wanted);
    bool Apply(std::string_view key, const std::optional<Value>& value);
    bool KeepRefused(std::string_view key);
    void Hold(std::string_view key, const std::optional<Value>& value);
    void RetryHeldBack();
    std::size_t Restore(const std::vector<SalvagedSetting>& rows);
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

// The store a platform context uses until the program gives it one: in memory, its own.
struct DefaultStoreTable {
    std::unique_ptr<SettingsStore> store = SettingsStore::InMemory();
};

StoredValue StoredFrom(const SettingsStore::Value& value) {
    StoredValue stored;
    stored.type = static_cast<int>(value.index());
    if (const int* i = std::get_if<int>(&value)) {
        stored.value = static_cast<std::int64_t>(*i);
    } else if (const float* f = std::get_if<float>(&value)) {
        stored.value = static_cast<double>(*f);
    } else {
        stored.value = std::get<std::string>(value);
    }
    return stored;
}

StoredValue StoredAt(sqlite3_stmt* row, int typeColumn, int valueColumn) {
    StoredValue stored;
    const sqlite3_int64 type = sqlite3_column_int64(row, typeColumn);
    stored.type = type >= std::numeric_limits<int>::min() && type <= std::numeric_limits<int>::max()
                      ? static_cast<int>(type)
                      : -1;
    switch (sqlite3_column_type(row, valueColumn)) {
        case SQLITE_INTEGER:
            stored.value = static_cast<std::int64_t>(sqlite3_column_int64(row, valueColumn));
            break;
        case SQLITE_FLOAT:
            stored.value = sqlite3_column_double(row, valueColumn);
            break;
        case SQLITE_NULL:
            break;
        default: {
            const auto* text = static_cast<const char*>(sqlite3_column_blob(row, valueColumn));
            stored.value = std::string(text ? text : "",
                                       static_cast<std::size_t>(sqlite3_column_bytes(row, valueColumn)));
        }
    }
    return stored;
}

// Binds the stored value as the parameters type (2) and value (3) of the store's write.
void BindStored(sqlite3_stmt* put, const StoredValue& stored) {
    sqlite3_bind_int(put, 2, stored.type);
    if (const auto* v = std::get_if<std::int64_t>(&stored.value)) {
        sqlite3_bind_int64(put, 3, *v);
    } else if (const auto* d = std::get_if<double>(&stored.value)) {
        sqlite3_bind_double(put, 3, *d);
    } else if (const auto* s = std::get_if<std::string>(&stored.value)) {
        sqlite3_bind_text(put, 3, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
    } else {
        sqlite3_bind_null(put, 3);
    }
}

// The value nearest to what is stored, in the type it naturally has.
SettingsStore::Value NaturalValue(const StoredValue& stored, bool& asStored) {
    switch (stored.NaturalType()) {
        case StoredValue::IntType: {
            const auto read = stored.AsInt();
            asStored = read.reading == StoredValue::Reading::AsStored;
            return read.value.value_or(0);
        }
        case StoredValue::FloatType: {
            const auto read = stored.AsFloat();
            asStored = read.reading == StoredValue::Reading::AsStored;
            return read.value.value_or(0.0f);
        }
        default: {
            const auto read = stored.AsString();
            asStored = read.reading == StoredValue::Reading::AsStored;
            return read.value.value_or(std::string());
        }
    }
}

// A value as a log line shows it.
std::string ValueText(int value) {
    return std::to_string(value);
}
std::string ValueText(float value) {
    return StoredValue{StoredValue::FloatType, static_cast<double>(value)}.AsString().value.value_or("");
}
std::string ValueText(const std::string& value) {
    return "\"" + value + "\"";
}
}  // namespace

std::optional<StoredValue> SettingsStore::Impl::Row(std::string_view key) {
    if (auto held = heldBack.find(key); held != heldBack.end()) {
        if (!held->second) return std::nullopt;
        return StoredFrom(*held->second);
    }
    StatementScope scope{get};
    BindKey(get, key);
    if (sqlite3_step(get) != SQLITE_ROW) return std::nullopt;
    return StoredAt(get, 0, 1);
}

template <typename T>
T SettingsStore::Impl::Take(std::string_view key, const StoredValue& stored, const StoredValue::Read<T>& read,
                            T defaultValue, const char* wanted) {
    if (read.reading == StoredValue::Reading::AsStored) return *read.value;
    if (read.reading == StoredValue::Reading::Refused) refused.emplace(key);
    if (reported.insert(std::string(key) + '\x1f' + wanted).second) {
        // Keys and values come from the file: printed, they are made harmless for a terminal.
        const std::string what =
            "Settings store: '" + PrintableText(key) + "' holds " + PrintableText(stored.Describe());
        if (read.value) {
            Log::Info(what + "; it is read as " + PrintableText(ValueText(*read.value)));
        } else {
            Log::Error(what + ", which is not a " + wanted + "; it reads as " +
                       PrintableText(ValueText(defaultValue)) +
                       " and is kept in the table settings_refused before anything replaces it");
        }
    }
    return read.value.value_or(defaultValue);
}

bool SettingsStore::Impl::KeepRefused(std::string_view key) {
    if (!keepRefused) {
        if (Try("CREATE TABLE IF NOT EXISTS settings_refused (key TEXT NOT NULL, type, value, "
                "replaced TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP)") != SQLITE_OK ||
            sqlite3_prepare_v3(db,
                               "INSERT INTO settings_refused (key, type, value) "
                               "SELECT key, type, value FROM settings WHERE key = ?1",
                               -1, SQLITE_PREPARE_PERSISTENT, &keepRefused, nullptr) != SQLITE_OK) {
            return false;
        }
    }
    StatementScope scope{keepRefused};
    BindKey(keepRefused, key);
    return sqlite3_step(keepRefused) == SQLITE_DONE;
}

bool SettingsStore::Impl::Apply(std::string_view key, const std::optional<Value>& value) {
    if (refused.count(key) && !KeepRefused(key)) return false;
    sqlite3_stmt* statement = value ? put : remove;
    StatementScope scope{statement};
    BindKey(statement, key);
    if (value) BindStored(statement, StoredFrom(*value));
    return sqlite3_step(statement) == SQLITE_DONE;
}

void SettingsStore::Impl::Hold(std::string_view key, const std::optional<Value>& value) {
    if (heldBack.empty()) {
        Log::Error("Settings store: '" + PrintableText(key) + "' could not be " +
                   (value ? "written" : "deleted") + " (" + sqlite3_errmsg(db) +
                   "); the game goes on with it and writes it when the disk takes it");
    }
    heldBack.insert_or_assign(std::string(key), value);
}

void SettingsStore::Impl::RetryHeldBack() {
    if (heldBack.empty() || Try("BEGIN IMMEDIATE") != SQLITE_OK) return;
    for (const auto& [key, value] : heldBack) {
        if (!Apply(key, value)) {
            Try("ROLLBACK");
            return;
        }
    }
    if (Try("COMMIT") != SQLITE_OK) {
        Try("ROLLBACK");
        return;
    }
    for (const auto& held : heldBack)
        refused.erase(held.first);
    Log::Info("Settings store: the " + std::to_string(heldBack.size()) + " values held back are written");
    heldBack.clear();
}

std::size_t SettingsStore::Impl::Restore(const std::vector<SalvagedSetting>& rows) {
    if (rows.empty()) return 0;
    bool written = Try("BEGIN IMMEDIATE") == SQLITE_OK;
    for (std::size_t i = 0; written && i < rows.size(); ++i) {
        StatementScope scope{put};
        BindKey(put, rows[i].key);
        BindStored(put, rows[i].stored);
        written = sqlite3_step(put) == SQLITE_DONE;
    }
    if (written && Try("COMMIT") == SQLITE_OK) return rows.size();
    Try("ROLLBACK");
    // The disk takes nothing: the game plays on with what was read, written when it can be.
    for (const SalvagedSetting& row : rows) {
        bool asStored = true;
        Hold(row.key, NaturalValue(row.stored, asStored));
    }
    return rows.size();
}

SettingsStore::SettingsStore() : _file(":memory:"), _impl(std::make_unique<Impl>()) {
    _impl->Open(":memory:");
}

SettingsStore::SettingsStore(const std::filesystem::path& file)
    : _file(file), _impl(std::make_unique<Impl>()) {
    OpenSalvaging(file);
}

void SettingsStore::OpenSalvaging(const std::filesystem::path& file) {
    try {
        _impl->Open(file.string());
        return;
    } catch (const Impl::DiskRefused& refused) {
        // Reading still works on a full disk; what cannot be written is held back.
        _impl = std::make_unique<Impl>();
        try {
            _impl->Open(file.string(), true);
        } catch (const Impl::DiskRefused& again) {
            throw StorageError("Settings store '" + file.string() + "' could not be opened (" + again.what() +
                               "): the disk is full or failing");
        }
        Log::Error(
            "Settings store '" + file.string() + "' cannot be shared (" + refused.what() +
            "): the disk is full or failing, so this game holds the store alone and keeps what the disk "
            "does not take until it does");
        return;
    } catch (const Impl::DamagedStore& damage) {
        _impl->Close();
        // Whatever can still be read goes into a fresh store; the damaged file is kept for
        // inspection. Defaults only for what could not be read.
        const std::vector<SalvagedSetting> rows = SettingsSalvage::Read(file);
        std::filesystem::path aside;
        try {
            aside = FileAside::Move(file, ".corrupt", {"-wal", "-shm"});
        } catch (const StorageError& error) {
            throw StorageError("Settings store '" + file.string() +
                               "' is damaged and could not be set aside: " + error.what());
        }
        _impl = std::make_unique<Impl>();
        _impl->Open(file.string());
        const std::size_t kept = _impl->Restore(rows);
        Log::Error("Settings store '" + file.string() + "' was damaged (" + damage.what() +
                   "); it is kept as '" + aside.string() + "' and " + std::to_string(kept) +
                   (kept == 1 ? " key" : " keys") + " of it were kept" +
                   (kept == 0 ? ": starting from the defaults" : ", the rest start from the defaults"));
    }
}

std::unique_ptr<SettingsStore> SettingsStore::InMemory() {
    return std::unique_ptr<SettingsStore>(new SettingsStore());
}

SettingsStore::~SettingsStore() {
    Platform::Withdraw(this);
    if (!_impl) return;
    _impl->RetryHeldBack();
    WriteThrough();
    if (_impl->heldBack.empty()) return;
    std::string keys;
    for (const auto& held : _impl->heldBack)
        keys += (keys.empty() ? "'" : ", '") + PrintableText(held.first) + "'";
    Log::Error("Settings store '" + _file.string() + "': " + std::to_string(_impl->heldBack.size()) +
               " values could not be written before the end and are lost: " + keys);
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    const std::optional<StoredValue> stored = _impl->Row(key);
    if (!stored) return defaultValue;
    return _impl->Take(key, *stored, stored->AsInt(), defaultValue, "32-bit whole number");
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    const std::optional<StoredValue> stored = _impl->Row(key);
    if (!stored) return defaultValue;
    return _impl->Take(key, *stored, stored->AsFloat(), defaultValue, "float");
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::optional<StoredValue> stored = _impl->Row(key);
    if (!stored) return std::string(defaultValue);
    return _impl->Take(key, *stored, stored->AsString(), std::string(defaultValue), "text");
}

void SettingsStore::Write(std::string_view key, const std::optional<Value>& value) {
    _impl->RetryHeldBack();
    // While earlier writes wait, later ones wait with them, so none overtakes another.
    if (!_impl->heldBack.empty()) {
        _impl->heldBack.insert_or_assign(std::string(key), value);
        return;
    }
    if (_impl->Apply(key, value)) {
        _impl->refused.erase(std::string(key));
        return;
    }
    _impl->Hold(key, value);
}

void SettingsStore::SetInt(std::string_view key, int value) {
    Write(key, Value(value));
}
void SettingsStore::SetFloat(std::string_view key, float value) {
    Write(key, Value(value));
}
void SettingsStore::SetString(std::string_view key, std::string_view value) {
    Write(key, Value(std::string(value)));
}

bool SettingsStore::HasKey(std::string_view key) const {
    if (auto held = _impl->heldBack.find(key); held != _impl->heldBack.end()) return held->second.has_value();
    StatementScope scope{_impl->get};
    BindKey(_impl->get, key);
    return sqlite3_step(_impl->get) == SQLITE_ROW;
}

void SettingsStore::DeleteKey(std::string_view key) {
    Write(key, std::nullopt);
}

void SettingsStore::DeleteAll() {
    _impl->heldBack.clear();
    if (_impl->Try("DELETE FROM settings") == SQLITE_OK) return;
    for (const Entry& entry : All())
        _impl->Hold(entry.key, std::nullopt);
}

void SettingsStore::Save() {
    _impl->RetryHeldBack();
    if (_file == ":memory:") return;
    // Every commit is in the log already; one sync of the log makes them all survive a power
    // cut, as a commit under synchronous=FULL would. The log reaches the main file at the
    // automatic checkpoints and when the store closes. A save with nothing new since the last
    // one syncs nothing.
    const sqlite3_int64 changes = sqlite3_total_changes64(_impl->db);
    if (changes == _impl->savedChanges) return;
    sqlite3_file* log = nullptr;
    int status = sqlite3_file_control(_impl->db, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log);
    if (status == SQLITE_OK && log && log->pMethods) {
        status = log->pMethods->xSync(log, SQLITE_SYNC_NORMAL);
    } else {
        // No log open (a store that fell back to another journal): a checkpoint syncs the file.
        status = sqlite3_wal_checkpoint_v2(_impl->db, nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
    }
    if (status != SQLITE_OK) {
        // Busy (another process reads) or a failing disk: every committed value still survives
        // a killed process, and the next save syncs again.
        if (!_impl->checkpointFailing) {
            Log::Info(std::string("Settings store: saving to the disk postponed: ") + sqlite3_errstr(status));
        }
        _impl->checkpointFailing = true;
        return;
    }
    _impl->checkpointFailing = false;
    _impl->savedChanges = changes;
}

void SettingsStore::WriteThrough() {
    if (_file == ":memory:" || !_impl->db) return;
    // The log into the main file, both synced: what closing would do anyway, and then closing
    // has nothing left to sync. When another process holds the log (a store command beside
    // the game), the log alone is synced and stays for the last one to close.
    if (sqlite3_wal_checkpoint_v2(_impl->db, nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr) ==
        SQLITE_OK) {
        _impl->savedChanges = sqlite3_total_changes64(_impl->db);
        return;
    }
    Save();
}

std::size_t SettingsStore::HeldBackWrites() const {
    return _impl->heldBack.size();
}

std::vector<SettingsStore::Entry> SettingsStore::All() const {
    std::map<std::string, Entry> entries;
    sqlite3_stmt* statement = nullptr;
    _impl->Prepare("SELECT key, type, value FROM settings ORDER BY key", &statement);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        Entry entry;
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        entry.key.assign(key ? key : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
        const StoredValue stored = StoredAt(statement, 1, 2);
        bool asStored = true;
        entry.value = NaturalValue(stored, asStored);
        if (!asStored) entry.stored = stored.Describe();
        entries.insert_or_assign(entry.key, std::move(entry));
    }
    sqlite3_finalize(statement);
    for (const auto& [key, value] : _impl->heldBack) {
        if (value) {
            entries.insert_or_assign(key, Entry{key, *value, {}});
        } else {
            entries.erase(key);
        }
    }
    std::vector<Entry> all;
    all.reserve(entries.size());
    for (auto& [key, entry] : entries)
        all.push_back(std::move(entry));
    return all;
}

SettingsStore& SettingsStore::Active() {
    Platform& platform = Platform::Current();
    if (SettingsStore* active = platform.Service<SettingsStore>()) return *active;
    return *platform.Table<DefaultStoreTable>().store;
}

}  // namespace bw
