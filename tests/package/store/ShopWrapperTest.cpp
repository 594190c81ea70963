// The persisted purchase state on a real settings store file: every key form, its value and
// its read default.

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>

#include "package/store/ShopWrapper.h"
#include "platform/storage/SettingsStore.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPlatform.h"

namespace {

using Packages::Scripts::Runtime::Store::ShopWrapper;

// ShopWrapper is called through static functions and is never handed a store, so SetUp must make
// this one the platform's store before a test calls it.
class ShopWrapperTest : public ::testing::Test {
  protected:
    void SetUp() override {
        store = std::make_unique<bw::SettingsStore>(folder / "settings.sqlite3");
        platform.UseStore(*store);
    }

    // Members are destroyed in reverse order: the store goes first, then the folder that holds its
    // file.
    bwtest::TestPlatform platform;
    bwtest::TempFolder folder;
    std::unique_ptr<bw::SettingsStore> store;
};

TEST_F(ShopWrapperTest, WritesLandUnderTheirConcatenatedKeys) {
    struct Case {
        const char* what;
        std::function<void()> write;
        const char* key;
        int stored;
    };
    // Name, id and suffix are joined without a separator, and a negative id keeps its minus sign.
    // The first-opening row stores 0 because 1 stands for "not opened yet".
    const Case cases[] = {
        {"bought", [] { ShopWrapper::SetPurchaseStatus("Skins", 3, true); }, "Skins3Bought", 1},
        {"not bought", [] { ShopWrapper::SetPurchaseStatus("Skins", 4, false); }, "Skins4Bought", 0},
        {"negative id", [] { ShopWrapper::SetPurchaseStatus("Diamonds", -300, true); }, "Diamonds-300Bought",
         1},
        {"active per type", [] { ShopWrapper::SetActiveStatus("blade-default", 12, true); },
         "blade-default12Active", 1},
        {"inactive", [] { ShopWrapper::SetActiveStatus("skin-default", 1, false); }, "skin-default1Active",
         0},
        {"group step", [] { ShopWrapper::SetGroupCostStep("Skins", 5); }, "SkinsCostStep", 5},
        {"max cost", [] { ShopWrapper::SetGroupMaxCost("Skins", 300); }, "SkinsMaxCost", 300},
        {"start cost", [] { ShopWrapper::SetGroupStartCost("Skins", 100); }, "SkinsStartCost", 100},
        {"first opening", [] { ShopWrapper::SetFirstTimeShopOpened(); }, "FirstTimeShopOpened", 0},
        {"diamonds button", [] { ShopWrapper::SetGetDiamondsButtonClicksNumber(); }, "GetDiamondsButton", 1},
    };
    for (const Case& c : cases) {
        c.write();
        EXPECT_TRUE(store->HasKey(c.key)) << c.what;
        // The fallback -99 is no row's expected value, so a missing key cannot pass as a stored
        // one.
        EXPECT_EQ(store->GetInt(c.key, -99), c.stored) << c.what;
    }
    // One key per row shows that no write leaves a second key behind. This must come before the
    // shelf position, which adds two more.
    EXPECT_EQ(store->All().size(), std::size(cases));

    // A position is split over two keys, the id followed by x or y. Both numbers are exact in
    // binary, so the whole vector can be compared for equality below.
    ShopWrapper::SetShelfPosition({12.5f, -3.0f}, 7);
    EXPECT_FLOAT_EQ(store->GetFloat("7x"), 12.5f);
    EXPECT_FLOAT_EQ(store->GetFloat("7y"), -3.0f);
    EXPECT_EQ(ShopWrapper::GetShelfPosition(7), bw::Vec2(12.5f, -3.0f));
}

TEST_F(ShopWrapperTest, ReadsGiveTheirDefaultsOnAnEmptyStore) {
    EXPECT_FALSE(ShopWrapper::GetPurchaseStatus("Skins", 3));
    EXPECT_FALSE(ShopWrapper::GetActiveStatus("blade-default", 12));
    // This read gives 1 for a missing step while GetCostStep gives 0. Purchases and prices depend
    // on that difference, so the two defaults must not be merged.
    EXPECT_EQ(ShopWrapper::GetGroupCostCurrentStep("Skins"), 1);
    EXPECT_EQ(ShopWrapper::GetCostStep("Skins"), 0);
    EXPECT_EQ(ShopWrapper::GetCostMax("Skins"), 0);
    EXPECT_EQ(ShopWrapper::GetShelfPosition(2), bw::Vec2(0, 0));
    EXPECT_TRUE(ShopWrapper::FirstTimeShopOpened());
    EXPECT_EQ(ShopWrapper::GetGetDiamondsButtonClicksNumber(), 0);
    EXPECT_TRUE(store->All().empty()) << "reads write nothing";
}

TEST_F(ShopWrapperTest, FlagsAreTrueOnlyForExactlyOne) {
    struct Case {
        int stored;
        bool expected;
    };
    // The values 2 and -1 show that a flag is compared with 1 and not merely tested for being
    // non-zero.
    for (const Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
        store->SetInt("Skins3Bought", c.stored);
        store->SetInt("skin-default3Active", c.stored);
        store->SetInt("FirstTimeShopOpened", c.stored);
        EXPECT_EQ(ShopWrapper::GetPurchaseStatus("Skins", 3), c.expected) << c.stored;
        EXPECT_EQ(ShopWrapper::GetActiveStatus("skin-default", 3), c.expected) << c.stored;
        EXPECT_EQ(ShopWrapper::FirstTimeShopOpened(), c.expected) << c.stored;
    }
    // The store also converts between types on reading: a text that is a number counts as that
    // number, and other text gives the caller's default.
    store->SetString("Skins4Bought", "1");
    EXPECT_TRUE(ShopWrapper::GetPurchaseStatus("Skins", 4)) << "the text 1 converts exactly";
    store->SetString("Skins5Bought", "bought");
    EXPECT_FALSE(ShopWrapper::GetPurchaseStatus("Skins", 5)) << "a value that is no number reads as absent";
}

TEST_F(ShopWrapperTest, BothStepReadsShareOneKeyAndOnlyTheirDefaultsDiffer) {
    ShopWrapper::SetGroupCostStep("Blades", 4);
    EXPECT_EQ(ShopWrapper::GetGroupCostCurrentStep("Blades"), 4);
    EXPECT_EQ(ShopWrapper::GetCostStep("Blades"), 4);
    // A stored 0 has to come back as 0. The default of 1 is for a missing key only and must not
    // replace a real zero.
    ShopWrapper::SetGroupCostStep("Blades", 0);
    EXPECT_EQ(ShopWrapper::GetGroupCostCurrentStep("Blades"), 0);
}

TEST_F(ShopWrapperTest, DiamondsButtonCounterCountsUpAndStopsAtTheTopOfTheRange) {
    for (int i = 0; i < 3; ++i)
        ShopWrapper::SetGetDiamondsButtonClicksNumber();
    EXPECT_EQ(ShopWrapper::GetGetDiamondsButtonClicksNumber(), 3);
    // The limit is stored directly, since counting up to it would take far too long. One more
    // click must leave it there, as adding 1 would overflow the int.
    store->SetInt("GetDiamondsButton", INT_MAX);
    ShopWrapper::SetGetDiamondsButtonClicksNumber();
    EXPECT_EQ(ShopWrapper::GetGetDiamondsButtonClicksNumber(), INT_MAX);
}

TEST_F(ShopWrapperTest, WritesAreCommittedWithoutAnExplicitSave) {
    ShopWrapper::SetPurchaseStatus("Skins", 3, true);
    ShopWrapper::SetGroupCostStep("Skins", 2);
    // A second store opened on the same file, while the first is still open, can see only what has
    // reached the file. Nothing here asks for a save, so each write must commit by itself.
    bw::SettingsStore reopened(folder / "settings.sqlite3");
    EXPECT_EQ(reopened.GetInt("Skins3Bought"), 1);
    EXPECT_EQ(reopened.GetInt("SkinsCostStep"), 2);
}

}  // namespace
