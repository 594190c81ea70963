// Values in the settings store that its own writes would not have made (written by an older
// version, another tool or by hand): each is read when it converts exactly, else refused, with
// one log line per key, and a refused value is kept before a write replaces it.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "platform/storage/SettingsStore.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Runs SQL on the store's file by other means, as a tool or an older version would.
void RunSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int status = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // SQLite sets the error text only on failure, so it may be null here; sqlite3_free accepts
    // null as well.
    EXPECT_EQ(status, SQLITE_OK) << (error ? error : "") << "\n" << sql;
    sqlite3_free(error);
    sqlite3_close(db);
}

// Gives the first column of the first row as text. The result is empty if the file cannot be
// opened, the SQL cannot be prepared or no row comes back, so a missing table differs from a row
// that holds NULL, which gives an empty text.
std::optional<std::string> FirstText(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    std::optional<std::string> text;
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            // The text belongs to the statement and is gone once that is finalized, so it is
            // copied here.
            text = value ? value : "";
        }
        sqlite3_finalize(statement);
    }
    // Also reached when opening failed, because SQLite usually hands out a handle even then, and
    // it has to be closed.
    sqlite3_close(db);
    return text;
}

TEST(StoredValuesTest, AValueOfAnotherTypeIsReadWhenItConvertsExactly) {
    struct Case {
        const char* name;
        const char* row;  // the type column and the value, as SQL
        int asInt;        // -1, -1.0f and "-" are the defaults asked for: refused
        float asFloat;
        const char* asString;
    };
    // Type 0 marks a whole number, 1 a float and 2 a text, but the value itself decides what can
    // be read. 8589934592 is 2 to the power 33: too large for a 32-bit int, yet exact as a float.
    // 2147483647 is the reverse: it fits an int, but the nearest float is 2147483648, so GetFloat
    // refuses it.
    const Case cases[] = {
        {"the text 3", "2, '3'", 3, 3.0f, "3"},
        {"the text -12", "2, '-12'", -12, -12.0f, "-12"},
        {"the text seven", "2, 'seven'", -1, -1.0f, "seven"},
        {"the text 3.5", "2, '3.5'", -1, 3.5f, "3.5"},
        {"the text ' 3' with a space", "2, ' 3'", -1, -1.0f, " 3"},
        {"the float 3", "1, 3.0", 3, 3.0f, "3"},
        {"the float 2.5", "1, 2.5", -1, 2.5f, "2.5"},
        {"a float too large for a float", "1, 1e300", -1, -1.0f, "1e+300"},
        {"a whole number of an unknown type", "7, 3", 3, 3.0f, "3"},
        {"a 64-bit whole number", "0, 8589934592", -1, 8589934592.0f, "8589934592"},
        {"the highest 32-bit whole number", "0, 2147483647", 2147483647, -1.0f, "2147483647"},
        {"no value", "0, NULL", -1, -1.0f, "-"},
    };
    bwtest::TempFolder folder;
    const fs::path file = folder / "settings.sqlite3";
    { bw::SettingsStore create(file); }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The key is unique, so each case replaces the row of the one before. The store is opened
        // anew after each change and thus meets the odd value as one already in the file.
        RunSql(file, std::string("INSERT OR REPLACE INTO settings (key, type, value) VALUES ('Level', ") +
                         c.row + ")");
        bw::SettingsStore store(file);
        EXPECT_EQ(store.GetInt("Level", -1), c.asInt);
        EXPECT_EQ(store.GetFloat("Level", -1.0f), c.asFloat);
        EXPECT_EQ(store.GetString("Level", "-"), c.asString);
    }
}

TEST(StoredValuesTest, EachConversionOrRefusalIsLoggedOnceWithTheKey) {
    bwtest::TempFolder folder;
    const fs::path file = folder / "settings.sqlite3";
    { bw::SettingsStore create(file); }
    RunSql(file,
           "INSERT INTO settings (key, type, value) VALUES ('Level', 2, '3'), ('Amount', 0, 8589934592), "
           "('IsSound', 2, 'loud')");
    // Started after the file has been prepared, so the lines counted below come from this one
    // store.
    bw::LogCapture log;
    bw::SettingsStore store(file);
    // Three rounds over three keys make nine reads, of which only the first of each key may log.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(store.GetInt("Level"), 3);
        // Refused as too large for an int, so the default of 0 comes back and not a cut-off
        // number.
        EXPECT_EQ(store.GetInt("Amount"), 0);
        EXPECT_EQ(store.GetInt("IsSound"), 0);
    }
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_TRUE(log.Contains("'Level' holds the text \"3\"; it is read as 3", bw::LogLevel::Info));
    EXPECT_TRUE(log.Contains("'Amount' holds the whole number 8589934592, which is not a 32-bit whole number",
                             bw::LogLevel::Error));
    EXPECT_TRUE(log.Contains("'IsSound' holds the text \"loud\"", bw::LogLevel::Error));
}

TEST(StoredValuesTest, ProgressOfAnOddTypeIsNeverOverwrittenUnread) {
    bwtest::TempFolder folder;
    const fs::path file = folder / "settings.sqlite3";
    { bw::SettingsStore create(file); }
    RunSql(file,
           "INSERT INTO settings (key, type, value) VALUES ('Level', 2, '3'), ('Amount', 0, 8589934592)");
    {
        bw::SettingsStore store(file);
        // A win reads the level and stores the next one.
        store.SetInt("Level", store.GetInt("Level") + 1);
        // A value that cannot be read is kept before it is replaced.
        store.SetInt("Amount", store.GetInt("Amount") + 10);
    }
    bw::SettingsStore store(file);
    // The text '3' was read as 3 and one was added. Had it been refused, the default would have
    // made this 1 and the player's progress would be lost.
    EXPECT_EQ(store.GetInt("Level"), 4);
    // The stored number was refused, so the sum started from the default: 0 + 10.
    EXPECT_EQ(store.GetInt("Amount"), 10);
    // The write of 10 replaced the row, so the number that could not be read must now be found in
    // the table of refused values.
    EXPECT_EQ(FirstText(file, "SELECT value FROM settings_refused WHERE key = 'Amount'"), "8589934592");
    // "Level" was converted, so there was nothing to set aside. A count gives a row even when
    // nothing matches, so "0" also shows that the table exists.
    EXPECT_EQ(FirstText(file, "SELECT count(*) FROM settings_refused WHERE key = 'Level'"), "0");
}

TEST(StoredValuesTest, TheStoreListsOddValuesWithWhatTheFileHolds) {
    bwtest::TempFolder folder;
    const fs::path file = folder / "settings.sqlite3";
    { bw::SettingsStore create(file); }
    RunSql(file,
           "INSERT INTO settings (key, type, value) VALUES ('Big', 0, 8589934592), ('Odd', 9, 5), ('Plain', "
           "0, 1)");
    bw::SettingsStore store(file);
    const auto all = store.All();
    // The checks below go by position, so they need the order Big, Odd, Plain, which is both the
    // order of the keys and that of the inserts. Stopping here on a wrong size keeps them from
    // reading past the end.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].key, "Big");
    // A number that does not fit an int is listed as text, which keeps all its digits.
    EXPECT_EQ(all[0].type(), bw::SettingsStore::Type::String);
    EXPECT_EQ(std::get<std::string>(all[0].value), "8589934592");
    EXPECT_EQ(all[0].stored, "the whole number 8589934592");
    // The type number 9 is unknown, but 5 is a whole number that fits, so it is listed as an Int
    // and the odd type is only mentioned in `stored`.
    EXPECT_EQ(all[1].type(), bw::SettingsStore::Type::Int);
    EXPECT_EQ(std::get<int>(all[1].value), 5);
    EXPECT_EQ(all[1].stored, "the whole number 5 of unknown type 9");
    EXPECT_EQ(all[2].stored, "");
}

}  // namespace
