// Coalesced saves on a clock the test moves: a change waits for its save until the oldest
// unsaved change is a delay old, later changes do not postpone it, a flush saves at once and
// only what is unsaved, and a save that fails or changes the state again is not lost.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "platform/storage/DeferredSave.h"

namespace {

using namespace std::chrono_literals;

class DeferredSaveTest : public ::testing::Test {
  protected:
    bw::DeferredSave::Clock::time_point now{};
    int saves = 0;
    std::function<void()> onSave;
    bw::DeferredSave save{[this] {
                              ++saves;
                              if (onSave) onSave();
                          },
                          1s, [this] { return now; }};
};

TEST_F(DeferredSaveTest, AChangeIsSavedOnceItsDelayHasPassedAndLaterChangesDoNotPostponeIt) {
    EXPECT_FALSE(save.Poll()) << "nothing to save";
    save.MarkUnsaved();
    EXPECT_TRUE(save.Unsaved());
    now += 400ms;
    save.MarkUnsaved();
    EXPECT_FALSE(save.Poll());
    now += 599ms;
    save.MarkUnsaved();
    EXPECT_FALSE(save.Poll());
    EXPECT_EQ(saves, 0);
    now += 1ms;
    EXPECT_TRUE(save.Poll()) << "a second after the first unsaved change, however many came after";
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(save.Unsaved());
    now += 5s;
    EXPECT_FALSE(save.Poll()) << "saved once, not again while nothing changed";
    EXPECT_EQ(saves, 1);
}

TEST_F(DeferredSaveTest, AFlushSavesAtOnceAndOnlyWhatIsUnsaved) {
    EXPECT_FALSE(save.Flush());
    save.MarkUnsaved();
    EXPECT_TRUE(save.Flush());
    EXPECT_FALSE(save.Flush());
    EXPECT_EQ(saves, 1);

    // Saved some other way: nothing is left to flush.
    save.MarkUnsaved();
    save.MarkSaved();
    now += 2s;
    EXPECT_FALSE(save.Poll());
    EXPECT_FALSE(save.Flush());
    EXPECT_EQ(saves, 1);
}

TEST_F(DeferredSaveTest, AChangeMadeWhileSavingWaitsForTheNextSave) {
    save.MarkUnsaved();
    onSave = [this] { save.MarkUnsaved(); };
    EXPECT_TRUE(save.Flush());
    EXPECT_TRUE(save.Unsaved()) << "the change made by the save itself is not forgotten";
    onSave = nullptr;
    EXPECT_TRUE(save.Flush());
    EXPECT_EQ(saves, 2);
}

TEST_F(DeferredSaveTest, TheDelayCountsFromTheFirstChangeAfterASave) {
    save.MarkUnsaved();
    now += 1s;
    ASSERT_TRUE(save.Poll());
    now += 10s;
    save.MarkUnsaved();
    now += 999ms;
    EXPECT_FALSE(save.Poll()) << "a long quiet stretch does not make the next change due at once";
    now += 1ms;
    EXPECT_TRUE(save.Poll());
    EXPECT_EQ(saves, 2);
}

}  // namespace
