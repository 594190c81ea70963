// The settings store on a real SQLite file: typed values, defaults, reopening, and values
// committed by a process that is killed mid-write.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/storage/SettingsStore.h"
#include "platform/storage/StorageError.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(SettingsStoreTest, ValuesSurviveReopeningAndOtherTypedKeysReadOnlyWhenTheyConvertExactly) {
    bwtest::TempFolder folder;
    const auto file = folder / "settings.sqlite3";
    {
        bw::SettingsStore store(file);
        store.SetInt("Level", 7);
        store.SetFloat("Volume", 0.25f);
        store.SetString("json_daily_bonuses.json", "{\"CompletedDaysData\":[]}");
        // Characters outside ASCII take several bytes each in UTF-8 and must come back unchanged.
        store.SetString("Unicode", "СurrentLevel ✓");
        // The second write has to replace the type along with the value: the table below expects
        // the text back and both number reads refused.
        store.SetInt("Overwritten", 1);
        store.SetString("Overwritten", "now a string");
    }
    // The first store was closed at the end of its block, so what is read from here on comes from
    // the file and not from that store's memory.
    bw::SettingsStore store(file);
    struct Case {
        const char* key;
        int intValue;
        float floatValue;
        std::string stringValue;
    };
    // The reads below pass -1, -1.0f and "-" as defaults, so those values in a row mean that the
    // read was refused or the key is missing. "Volume" is no whole number, so GetInt refuses it
    // instead of rounding to 0.
    const Case cases[] = {
        {"Level", 7, 7.0f, "7"},
        {"Volume", -1, 0.25f, "0.25"},
        {"json_daily_bonuses.json", -1, -1.0f, "{\"CompletedDaysData\":[]}"},
        {"Unicode", -1, -1.0f, "СurrentLevel ✓"},
        {"Overwritten", -1, -1.0f, "now a string"},
        {"Missing", -1, -1.0f, "-"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(store.GetInt(c.key, -1), c.intValue) << c.key;
        // Comparing floats exactly is fine here, as 7 and 0.25 have exact binary forms.
        EXPECT_EQ(store.GetFloat(c.key, -1.0f), c.floatValue) << c.key;
        EXPECT_EQ(store.GetString(c.key, "-"), c.stringValue) << c.key;
    }
    EXPECT_EQ(store.GetInt("Missing"), 0);
    EXPECT_TRUE(store.HasKey("Level"));
    store.DeleteKey("Level");
    EXPECT_FALSE(store.HasKey("Level"));
    // Five keys were written, "Overwritten" counting once, and "Level" is gone. Asking for
    // "Missing" has not created it.
    EXPECT_EQ(store.All().size(), 4u);
    store.DeleteAll();
    EXPECT_TRUE(store.All().empty());
}

TEST(SettingsStoreTest, AnotherStoreOnTheSameFileSeesCommittedValuesAtOnce) {
    bwtest::TempFolder folder;
    bw::SettingsStore writer(folder / "s.sqlite3");
    bw::SettingsStore reader(folder / "s.sqlite3");
    writer.SetInt("Amount", 150);
    // Read before Save is called: the write alone must already be visible to the other store.
    EXPECT_EQ(reader.GetInt("Amount"), 150);
    writer.Save();
    EXPECT_EQ(reader.GetInt("Amount"), 150);
}

// Closing writes the log through to the main file: the file alone holds every value (as a
// copy of it taken after the game ends would), and no log is left beside it. A store whose
// log another store still shares leaves it for the last one to close, synced.
TEST(SettingsStoreTest, AClosedStoreLeavesEveryValueInItsMainFile) {
    bwtest::TempFolder folder;
    const auto file = folder / "s.sqlite3";
    {
        // Opened first and closed last, so the inner store closes while the log is still shared,
        // and this one is left to clear it away.
        bw::SettingsStore other(file);
        {
            bw::SettingsStore store(file);
            store.SetInt("Amount", 150);
            store.SetString("Name", "Blob");
        }
        EXPECT_EQ(other.GetInt("Amount"), 150);
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "s.sqlite3-wal"));
    sqlite3* db = nullptr;
    // With immutable=1 SQLite takes the file as unchanging and does not look at a log, so a value
    // found this way is in the main file itself. SQLITE_OPEN_URI is needed for the option to be
    // understood.
    const std::string uri = "file:" + file.string() + "?immutable=1";
    ASSERT_EQ(sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr), SQLITE_OK);
    sqlite3_stmt* row = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT value FROM settings WHERE key = 'Amount'", -1, &row, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(row), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(row, 0), 150);
    sqlite3_finalize(row);
    sqlite3_close(db);
}

// A damaged file is kept aside as "<name>.corrupt" and a new, empty store takes its place, so
// a game whose save was damaged starts again from the defaults instead of never opening.
TEST(SettingsStoreTest, ADamagedFileIsSetAsideAndANewStoreStarts) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*damage)(const std::filesystem::path& file);
    };
    const Case cases[] = {
        {"text instead of a database",
         [](const std::filesystem::path& file) {
             std::FILE* f = std::fopen(file.c_str(), "wb");
             std::fputs("this is not a database, just some text that fills the header page......", f);
             std::fclose(f);
         }},
        {"pages overwritten",
         [](const std::filesystem::path& file) {
             std::FILE* f = std::fopen(file.c_str(), "r+b");
             const long size = static_cast<long>(std::filesystem::file_size(file));
             // The first 100 bytes are SQLite's file header and stay whole, so the file still
             // looks like a database and the damage only shows in its pages. From there on one
             // byte in 53 is changed.
             for (long at = 100; at < size; at += 53) {
                 std::fseek(f, at, SEEK_SET);
                 std::fputc(0x5a, f);
             }
             std::fclose(f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bwtest::TempFolder folder;
        const auto file = folder / "settings.sqlite3";
        {
            bw::SettingsStore store(file);
            for (int i = 0; i < 200; ++i)
                store.SetInt("Key" + std::to_string(i), i);
            store.Save();
        }
        // A log left beside the file could supply good copies of the damaged pages. Removing a
        // file that does not exist is no error here.
        std::filesystem::remove(folder / "settings.sqlite3-wal");
        c.damage(file);
        // Measured after the damage and before the store opens, since opening moves the file aside
        // and puts a new one in its place.
        const auto damagedSize = std::filesystem::file_size(file);
        bw::SettingsStore store(file);
        // "Key7" held 7 before the damage, so getting the default shows that the new store did not
        // take it over.
        EXPECT_EQ(store.GetInt("Key7", -1), -1);
        store.SetInt("Level", 3);
        EXPECT_EQ(store.GetInt("Level"), 3);
        ASSERT_TRUE(std::filesystem::exists(folder / "settings.sqlite3.corrupt"));
        EXPECT_EQ(std::filesystem::file_size(folder / "settings.sqlite3.corrupt"), damagedSize);
    }
}

TEST(SettingsStoreTest, AStoreThatCannotBeCreatedFailsWithAClearError) {
    bwtest::TempFolder folder;
    try {
        bw::SettingsStore store(folder / "missing-folder" / "s.sqlite3");
        ADD_FAILURE() << "opened a store in a missing folder";
    } catch (const bw::StorageError& error) {
        // The message has to name the file, so that whoever reads it can tell which path failed.
        EXPECT_NE(std::string(error.what()).find("s.sqlite3"), std::string::npos) << error.what();
    }
}

// A child process writes "Counter" = 1, 2, 3 ... and reports each committed value through a
// pipe; it is killed with SIGKILL at some point. Every reported value must be readable.
TEST(SettingsStoreTest, AProcessKilledWhileWritingLosesNoCommittedValue) {
    bwtest::TempFolder folder;
    const auto file = folder / "settings.sqlite3";
    for (int round = 0; round < 5; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            bw::SettingsStore store(file);
            // Counting goes on from the value the previous round left in the file. The loop has no
            // end of its own: the child leaves it by being killed or through _exit, and so never
            // runs on into the parent's part of the test.
            for (int i = store.GetInt("Counter") + 1;; ++i) {
                store.SetInt("Counter", i);
                store.SetString("Text", std::string(static_cast<std::size_t>(i % 500), 'x'));
                // Reported only after both writes have returned. This order is what the test rests
                // on: a number in the pipe stands for a value already committed.
                if (write(fds[1], &i, sizeof i) != sizeof i) _exit(1);
            }
        }
        // The parent must give up its own writing end, or the reads below would never see the end
        // of the pipe and would block once the child is dead.
        close(fds[1]);
        int last = 0;
        int value = 0;
        // 50, 87, 124, 161 and 198 values in the five rounds, so that the kill falls at different
        // points of the writing.
        const int stopAfter = 50 + round * 37;
        for (int n = 0; n < stopAfter && read(fds[0], &value, sizeof value) == sizeof value; ++n)
            last = value;
        kill(pid, SIGKILL);
        // Values the child reported before it died are still in the pipe. They are read to the end
        // so that `last` is the newest one reported.
        while (read(fds[0], &value, sizeof value) == sizeof value)
            last = value;
        close(fds[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        // Shows that the child was ended by a signal and did not leave through _exit after a
        // failed report.
        ASSERT_TRUE(WIFSIGNALED(status));

        bw::SettingsStore store(file);
        EXPECT_GE(store.GetInt("Counter"), last) << "round " << round;
        // The child may have committed the next number and been killed before reporting it. With
        // 120 as the last report, 120 and 121 are both right.
        EXPECT_LE(store.GetInt("Counter"), last + 1) << "at most the write in flight";
    }
}

}  // namespace
