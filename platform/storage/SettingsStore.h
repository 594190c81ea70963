#pragma once
// The key-value settings store: typed ints, floats and strings in one SQLite file. Every write
// is committed at once (write-ahead log, synchronous=NORMAL), so a process killed at any
// moment loses no committed value and leaves no damaged file; other processes opening the
// same file see committed values. A power cut may take the commits made since the last
// Save() (never more: the file stays whole), so whatever must survive one (money, progress)
// is followed by Save(). A missing key reads as the caller's default.
//
// Stored data is never thrown away:
// - A value stored under another type is read when it converts exactly (the text "3" reads
//   as the int 3), else as the default; each conversion or refusal is logged once per key. A
//   refused value is copied to the table "settings_refused" before a write replaces it.
// - A write the disk refuses (full, failing) is logged, held in memory, read back from there
//   and tried again with every later write and Save(); callers never see the failure.
// - A damaged file, or one whose "settings" table is not a store's, is salvaged on opening:
//   every row that can still be read goes into a fresh store, the damaged file is kept aside
//   under a name that no earlier one holds, and the log says how many keys were kept.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace bw {

class SettingsStore {
  public:
    enum class Type { Int, Float, String };
    using Value = std::variant<int, float, std::string>;
    struct Entry {
        std::string key;
        Value value;
        // Empty for a value of its recorded type; else what the file holds (a 64-bit number, an
        // unknown type), the value above being its nearest reading.
        std::string stored;
        Type type() const { return static_cast<Type>(value.index()); }
    };

    // Opens or creates the store file, salvaging a damaged one; throws StorageError when it
    // cannot.
    explicit SettingsStore(const std::filesystem::path& file);
    // A store that lives in memory only (tools, tests that need no file).
    static std::unique_ptr<SettingsStore> InMemory();
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Makes every committed value survive a power cut (one sync of the log; nothing when
    // nothing changed since the last save), after the writes held back, if any. The log is
    // written through to the main file by SQLite's automatic checkpoints and when the store
    // closes (its destructor syncs both: no Save is needed before it).
    void Save();
    // How many written values the disk has not taken yet (held in memory, tried again).
    std::size_t HeldBackWrites() const;

    // Every key with its type and value, in key order.
    std::vector<Entry> All() const;
    const std::filesystem::path& File() const { return _file; }

    // The store the game reads and writes through: the current platform context's (the one the
    // program opened). A context given none has an in-memory store of its own.
    static SettingsStore& Active();

  private:
    SettingsStore();
    struct Impl;
    void Write(std::string_view key, const std::optional<Value>& value);
    // On closing: every committed value into the main file, synced.
    void WriteThrough();
    void OpenSalvaging(const std::filesystem::path& file);
    std::filesystem::path _file;
    std::unique_ptr<Impl> _impl;
};

}  // namespace bw
