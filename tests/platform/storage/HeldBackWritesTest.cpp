// Writes the disk does not take (refused by the kernel for real, see FileSizeLimit). The store
// must go on as if the write had been taken, and write it once it can.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/storage/SettingsStore.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

TEST(HeldBackWritesTest, WritesTheDiskRefusesAreReadBackAndWrittenOnceItTakesThem) {
    bwtest::TempFolder folder;
    const fs::path file = folder / "settings.sqlite3";
    bw::LogCapture log;
    {
        bw::SettingsStore store(file);
        store.SetInt("Level", 1);
        store.SetInt("Amount", 10);
        store.SetString("Gone", "soon");
        store.Save();
        {
            const bwtest::FileSizeLimit full(bwtest::FileSizeLimit::LargestIn(folder.Path()));
            // Larger than anything in the files: it cannot be written.
            store.SetString("Bonus", std::string(200000, 'b'));
            store.SetInt("Level", 2);
            store.SetInt("Amount", 150);
            store.DeleteKey("Gone");
            store.Save();
            EXPECT_EQ(store.HeldBackWrites(), 4u);
            EXPECT_EQ(store.GetInt("Level"), 2);
            EXPECT_EQ(store.GetInt("Amount"), 150);
            EXPECT_FALSE(store.HasKey("Gone"));
            EXPECT_EQ(store.GetString("Bonus").size(), 200000u);
            EXPECT_EQ(store.All().size(), 3u);
            // Another reader of the file still sees what the disk holds.
            EXPECT_EQ(bw::SettingsStore(file).GetInt("Level"), 1);
        }
        const auto errors = std::count_if(log.Lines().begin(), log.Lines().end(),
                                          [](const auto& line) { return line.level == bw::LogLevel::Error; });
        EXPECT_EQ(errors, 1) << "one line when the disk first refuses";
        EXPECT_TRUE(log.Contains("'Bonus' could not be written", bw::LogLevel::Error));
        // The next write takes the held ones with it, in one transaction.
        store.SetInt("ChestRoomKeysAmount", 3);
        EXPECT_EQ(store.HeldBackWrites(), 0u);
        EXPECT_TRUE(log.Contains("the 4 values held back are written", bw::LogLevel::Info));
    }
    bw::SettingsStore store(file);
    EXPECT_EQ(store.GetInt("Level"), 2);
    EXPECT_EQ(store.GetInt("Amount"), 150);
    EXPECT_EQ(store.GetInt("ChestRoomKeysAmount"), 3);
    EXPECT_FALSE(store.HasKey("Gone"));
    EXPECT_EQ(store.GetString("Bonus").size(), 200000u);
}

TEST(HeldBackWritesTest, AStoreClosedWhileTheDiskStillRefusesSaysWhatIsLost) {
    bwtest::TempFolder folder;
    const fs::path file = folder / "settings.sqlite3";
    bw::LogCapture log;
    auto store = std::make_unique<bw::SettingsStore>(file);
    store->SetInt("Level", 1);
    {
        const bwtest::FileSizeLimit full(bwtest::FileSizeLimit::LargestIn(folder.Path()));
        store->SetString("Bonus", std::string(200000, 'b'));
        store.reset();
    }
    EXPECT_TRUE(log.Contains("1 values could not be written before the end and are lost: 'Bonus'",
                             bw::LogLevel::Error));
}

}  // namespace
