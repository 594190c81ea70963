// A settings store file that is damaged, or that another program made: every row that can
// still be read is kept in a fresh store, the damaged file is kept aside without overwriting an
// earlier one, and the log says how many keys were kept. Damage is done to real SQLite pages.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/SettingsStore.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

std::vector<char> Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Overwrite(const fs::path& file, std::int64_t offset, std::size_t count, char byte) {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(offset);
    f << std::string(count, byte);
}

// The first integer a query gives, read by other means than the store.
std::int64_t QueryInt(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    std::int64_t value = -1;
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            value = sqlite3_column_int64(statement, 0);
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return value;
}

void RunSqlScript(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// A store of `count` keys: "Key<i>" holds i, every third a float i/4, every fifth a text.
void WriteKeys(const fs::path& file, int count) {
    bw::SettingsStore store(file);
    for (int i = 0; i < count; ++i) {
        const std::string key = "Key" + std::to_string(i);
        if (i % 5 == 0) {
            store.SetString(key, "text " + std::to_string(i));
        } else if (i % 3 == 0) {
            store.SetFloat(key, static_cast<float>(i) / 4.0f);
        } else {
            store.SetInt(key, i);
        }
    }
    store.Save();
}

// Whether "Key<i>" reads as written.
bool Kept(const bw::SettingsStore& store, int i) {
    const std::string key = "Key" + std::to_string(i);
    if (i % 5 == 0) return store.GetString(key) == "text " + std::to_string(i);
    if (i % 3 == 0) return store.GetFloat(key, -1.0f) == static_cast<float>(i) / 4.0f;
    return store.GetInt(key, -1) == i;
}

// The offsets of the pages whose first byte says what they hold (0x0d a leaf of a table).
std::vector<std::int64_t> PagesOfKind(const fs::path& file, unsigned char kind) {
    const std::int64_t pageSize = QueryInt(file, "PRAGMA page_size");
    const std::vector<char> bytes = Bytes(file);
    std::vector<std::int64_t> pages;
    for (std::int64_t at = pageSize; at + pageSize <= static_cast<std::int64_t>(bytes.size());
         at += pageSize) {
        if (static_cast<unsigned char>(bytes[static_cast<std::size_t>(at)]) == kind) pages.push_back(at);
    }
    return pages;
}

TEST(SettingsSalvageTest, AStoreWhoseIndexIsOverwrittenKeepsEveryRow) {
    bwtest::TempFolder folder;
    const fs::path file = folder / "settings.sqlite3";
    WriteKeys(file, 46);
    const std::int64_t pageSize = QueryInt(file, "PRAGMA page_size");
    const std::int64_t indexPage =
        QueryInt(file, "SELECT rootpage FROM sqlite_schema WHERE name = 'sqlite_autoindex_settings_1'");
    ASSERT_GT(indexPage, 1);
    Overwrite(file, (indexPage - 1) * pageSize, static_cast<std::size_t>(pageSize), '\x5a');
    const std::vector<char> damaged = Bytes(file);

    bw::LogCapture log;
    bw::SettingsStore store(file);
    for (int i = 0; i < 46; ++i)
        EXPECT_TRUE(Kept(store, i)) << "Key" << i;
    EXPECT_TRUE(log.Contains("46 keys of it were kept", bw::LogLevel::Error));
    EXPECT_EQ(Bytes(folder / "settings.sqlite3.corrupt"), damaged) << "the damaged file is kept as it was";
    store.SetInt("Level", 9);
    EXPECT_EQ(bw::SettingsStore(file).GetInt("Level"), 9) << "the fresh store takes writes";
}

TEST(SettingsSalvageTest, ADamagedPageLosesOnlyTheRowsOnIt) {
    bwtest::TempFolder folder;
    const fs::path file = folder / "settings.sqlite3";
    constexpr int Count = 3000;
    WriteKeys(file, Count);
    const std::vector<std::int64_t> leaves = PagesOfKind(file, 0x0d);
    ASSERT_GE(leaves.size(), 10u);
    // A leaf from the middle of the table, and the page after it, turned to noise.
    const std::int64_t pageSize = QueryInt(file, "PRAGMA page_size");
    Overwrite(file, leaves[leaves.size() / 2], static_cast<std::size_t>(pageSize), '\x00');

    bw::SettingsStore store(file);
    int kept = 0;
    for (int i = 0; i < Count; ++i) {
        const std::string key = "Key" + std::to_string(i);
        if (!store.HasKey(key)) continue;
        EXPECT_TRUE(Kept(store, i)) << key << " was read back wrong";
        ++kept;
    }
    // About a hundred rows fit on one page; the others on both sides of it are read.
    EXPECT_LT(kept, Count);
    EXPECT_GT(kept, Count - 300);
}

TEST(SettingsSalvageTest, AForeignSettingsTableGivesWhatItsKeyAndValueColumnsHold) {
    struct Case {
        const char* name;
        const char* sql;
    };
    const Case cases[] = {
        {"a table with other columns",
         "CREATE TABLE settings (key TEXT, value, changed TEXT);"
         "INSERT INTO settings VALUES ('Level', 12, 'today'), ('Amount', 300, 'today'), ('Name', 'Ann', '')"},
        {"a view",
         "CREATE TABLE prefs (name TEXT, data);"
         "INSERT INTO prefs VALUES ('Level', 12), ('Amount', 300), ('Name', 'Ann');"
         "CREATE VIEW settings AS SELECT name AS key, data AS value FROM prefs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bwtest::TempFolder folder;
        const fs::path file = folder / "settings.sqlite3";
        RunSqlScript(file, c.sql);
        bw::LogCapture log;
        bw::SettingsStore store(file);
        EXPECT_EQ(store.GetInt("Level"), 12);
        EXPECT_EQ(store.GetInt("Amount"), 300);
        EXPECT_EQ(store.GetString("Name"), "Ann");
        store.SetInt("Level", 13);
        EXPECT_EQ(store.GetInt("Level"), 13);
        EXPECT_TRUE(fs::exists(folder / "settings.sqlite3.corrupt"));
        EXPECT_TRUE(log.Contains("3 keys of it were kept"));
    }
}

TEST(SettingsSalvageTest, EarlierDamagedFilesAreNeverOverwritten) {
    bwtest::TempFolder folder;
    const fs::path file = folder / "settings.sqlite3";
    std::vector<std::vector<char>> damaged;
    for (int round = 0; round < 3; ++round) {
        { bw::SettingsStore store(file); }
        std::ofstream(file, std::ios::trunc) << "not a store, round " << round << std::string(5000, '.');
        damaged.push_back(Bytes(file));
        bw::LogCapture log;
        bw::SettingsStore store(file);
        EXPECT_TRUE(log.Contains("0 keys of it were kept: starting from the defaults")) << "round " << round;
    }
    EXPECT_EQ(Bytes(folder / "settings.sqlite3.corrupt"), damaged[0]);
    EXPECT_EQ(Bytes(folder / "settings.sqlite3.corrupt-2"), damaged[1]);
    EXPECT_EQ(Bytes(folder / "settings.sqlite3.corrupt-3"), damaged[2]);
}

}  // namespace
