// Player state in a real settings store: keys, defaults, flag reads, write-through and the
// keys-changed notice.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "package/core/ScreenPropertiesImpl.h"
#include "platform/storage/SettingsStore.h"
#include "tests/package/core/support/PackageTestEnvironment.h"

namespace {

using Packages::Scripts::Runtime::GameState::ScreenPropertiesImpl;

// One row per number: the settings key and the accessors that should use it. std::function wraps
// the member pointers, so the object is passed as the first argument, as in p.get(properties).
struct IntProperty {
    const char* key;
    std::function<int(const ScreenPropertiesImpl&)> get;
    std::function<void(ScreenPropertiesImpl&, int)> set;
};

// The same for the flags, which take and return bool but are stored as numbers.
struct FlagProperty {
    const char* key;
    std::function<bool(const ScreenPropertiesImpl&)> get;
    std::function<void(ScreenPropertiesImpl&, bool)> set;
};

const std::vector<IntProperty>& IntProperties() {
    // Built on the first call and shared by the tests after that. A property added to the class is
    // covered by the loops only once it has a row here.
    static const std::vector<IntProperty> list = {
        {"Level", &ScreenPropertiesImpl::Level, &ScreenPropertiesImpl::SetLevel},
        {"Amount", &ScreenPropertiesImpl::Amount, &ScreenPropertiesImpl::SetAmount},
        {"ChestRoomKeysAmount", &ScreenPropertiesImpl::ChestRoomKeysAmount,
         &ScreenPropertiesImpl::SetChestRoomKeysAmount},
        {"ChestBoxProgress", &ScreenPropertiesImpl::ChestBoxProgress,
         &ScreenPropertiesImpl::SetChestBoxProgress},
    };
    return list;
}

const std::vector<FlagProperty>& FlagProperties() {
    static const std::vector<FlagProperty> list = {
        {"IsRateUsClicked", &ScreenPropertiesImpl::IsRateUsClicked,
         &ScreenPropertiesImpl::SetIsRateUsClicked},
        {"IsFirstLaunch", &ScreenPropertiesImpl::IsFirstLaunch, &ScreenPropertiesImpl::SetIsFirstLaunch},
        {"IsSignGDPR", &ScreenPropertiesImpl::IsSignGDPR, &ScreenPropertiesImpl::SetIsSignGDPR},
        {"IsSound", &ScreenPropertiesImpl::IsSound, &ScreenPropertiesImpl::SetIsSound},
        {"IsHaptic", &ScreenPropertiesImpl::IsHaptic, &ScreenPropertiesImpl::SetIsHaptic},
        {"ChestRoomFirstLaunch", &ScreenPropertiesImpl::ChestRoomFirstLaunch,
         &ScreenPropertiesImpl::SetChestRoomFirstLaunch},
    };
    return list;
}

class ScreenPropertiesTest : public ::testing::Test {
  protected:
    // GoogleTest creates a new fixture for each test, so values written by one test's environment
    // object are not carried along in it.
    bwtest::package::PackageTestEnvironment env;
};

TEST_F(ScreenPropertiesTest, AFreshStoreReadsZeroAndFalseEverywhere) {
    const ScreenPropertiesImpl properties;
    for (const auto& p : IntProperties())
        EXPECT_EQ(p.get(properties), 0) << p.key;
    // This includes IsFirstLaunch: an absent key reads as false, so a caller cannot tell a flag
    // that was not yet written from one stored as false.
    for (const auto& p : FlagProperties())
        EXPECT_FALSE(p.get(properties)) << p.key;
}

TEST_F(ScreenPropertiesTest, EachPropertyWritesItsOwnKeyAndReadsItBack) {
    ScreenPropertiesImpl properties;
    // Each number gets its own value, 11 to 14, so a getter that read a neighbour's key would
    // return the wrong one.
    int value = 11;
    for (const auto& p : IntProperties()) {
        p.set(properties, value);
        // The default of -1 makes an absent key stand out, since 0 would look like a stored value.
        EXPECT_EQ(env.Store().GetInt(p.key, -1), value) << p.key;
        EXPECT_EQ(p.get(properties), value) << p.key;
        ++value;
    }
    for (const auto& p : FlagProperties()) {
        p.set(properties, true);
        EXPECT_EQ(env.Store().GetInt(p.key, -1), ScreenPropertiesImpl::True) << p.key;
        EXPECT_TRUE(p.get(properties)) << p.key;
        p.set(properties, false);
        // False must be written as a number and not by removing the key, which would read as -1
        // here.
        EXPECT_EQ(env.Store().GetInt(p.key, -1), ScreenPropertiesImpl::False) << p.key;
        EXPECT_FALSE(p.get(properties)) << p.key;
    }
    // Compares the number of stored keys with the number of rows, 4 + 6 = 10. Two properties
    // sharing a key would make it smaller, and a setter that wrote an extra key would make it
    // larger.
    EXPECT_EQ(env.Store().All().size(), IntProperties().size() + FlagProperties().size());
}

TEST_F(ScreenPropertiesTest, AFlagIsTrueOnlyWhenTheStoredNumberIsExactlyOne) {
    const ScreenPropertiesImpl properties;
    struct Case {
        int stored;
        bool reads;
    };
    // 2 and -1 are not zero and still read as false, so the getters must compare with one and not
    // merely test for a nonzero number.
    for (const Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
        for (const auto& p : FlagProperties()) {
            // Written straight to the store, because the setters can only produce the two regular
            // values.
            env.Store().SetInt(p.key, c.stored);
            EXPECT_EQ(p.get(properties), c.reads) << p.key << " stored as " << c.stored;
        }
    }
    // A value of another type counts when it converts exactly to a number (an older version
    // or a tool may have stored the text "1"); one that does not is no flag.
    env.Store().SetString("IsSound", "1");
    EXPECT_TRUE(properties.IsSound());
    env.Store().SetString("IsSound", "yes");
    EXPECT_FALSE(properties.IsSound());
}

TEST_F(ScreenPropertiesTest, ValuesAreReadThroughSoEveryInstanceAndTheRawKeySeeTheSameLevel) {
    ScreenPropertiesImpl a;
    // Created before the write, so a copy of the level taken at construction would still show the
    // old value.
    const ScreenPropertiesImpl b;
    a.SetLevel(4);
    EXPECT_EQ(b.Level(), 4);
    // The gameplay advances the raw key itself.
    env.Store().SetInt("Level", env.Store().GetInt("Level") + 1);
    EXPECT_EQ(a.Level(), 5);
    EXPECT_EQ(b.Level(), 5);
}

TEST_F(ScreenPropertiesTest, EverySetterReachesTheFileAtOnce) {
    ScreenPropertiesImpl properties;
    properties.SetAmount(250);
    properties.SetIsSound(true);
    // A second connection to the same file sees the values without any further save.
    bw::SettingsStore other(env.Store().File());
    EXPECT_EQ(other.GetInt("Amount"), 250);
    // The flag is read as a plain number, which also fixes its stored form for other readers of
    // the file.
    EXPECT_EQ(other.GetInt("IsSound"), 1);
}

TEST_F(ScreenPropertiesTest, KeysChangedIsAnnouncedToTheWritingInstanceOnlyWithTheValueAlreadyStored) {
    ScreenPropertiesImpl a;
    ScreenPropertiesImpl b;
    std::vector<int> heardByA;
    std::vector<int> storedWhenHeard;
    int heardByB = 0;
    const auto subscription = a.SubscribeOnChestRoomKeysChanged([&](int keys) {
        heardByA.push_back(keys);
        // A fresh instance reads the store while the callback runs. If the setter announced before
        // storing, this would record 0 instead of 3.
        storedWhenHeard.push_back(ScreenPropertiesImpl().ChestRoomKeysAmount());
    });
    b.SubscribeOnChestRoomKeysChanged([&](int) { ++heardByB; });

    a.SetChestRoomKeysAmount(3);
    EXPECT_EQ(heardByA, (std::vector<int>{3}));
    EXPECT_EQ(storedWhenHeard, (std::vector<int>{3}));
    // The second instance shares the store but not the subscribers: it hears nothing, although its
    // getter returns the new value.
    EXPECT_EQ(heardByB, 0);
    EXPECT_EQ(b.ChestRoomKeysAmount(), 3);

    a.UnsubscribeOnChestRoomKeysChanged(subscription);
    a.SetChestRoomKeysAmount(2);
    // Still the single entry from the first write, so the change to 2 went unheard after the
    // subscription was given back.
    EXPECT_EQ(heardByA.size(), 1u);
    // Other keys announce nothing.
    b.SetAmount(10);
    // The second instance is still subscribed, so the zero means that writing the amount does not
    // raise the keys notice.
    EXPECT_EQ(heardByB, 0);
}

}  // namespace
