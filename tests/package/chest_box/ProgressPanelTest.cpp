// The chest-box progress panel: the stored percent at once, then the fill steps on the
// scheduler and the final value, in a stepped scene.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "package/chest_box/ChestBoxProgressPanelImpl.h"
#include "package/chest_box/ChestBoxProgressPanelReferenceHolderMono.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "tests/package/core/support/ScreenTestScene.h"

namespace {

using Packages::Scripts::Runtime::Screens::ChestBox::ChestBoxProgressPanelImpl;
using Packages::Scripts::Runtime::Screens::ChestBox::ChestBoxProgressPanelReferenceHolderMono;

// Short frames, so that steps 0.01 s apart land on frames of their own.
constexpr float Dt = 0.0025f;

class ProgressPanelTest : public ::testing::Test {
  protected:
    // With a speed of 0.01 each step adds one percent, and the steps come 0.01 s apart. The
    // timings in the tests below are worked out from these two values.
    ProgressPanelTest() {
        holder.textProgress = &s.AddText(panelObject, "TextProgress");
        holder.fillSprite = &s.AddImage(panelObject, "FillSprite");
        holder.fillingSpeed = 0.01f;
        holder.setFinalValueTime = 0.5f;
    }

    // Steps frames for `seconds`, noting every text the panel shows that differs from the last.
    void Watch(double seconds) {
        const double end = bw::Time::Now() + seconds;
        // Time is the sum of many small frames, so the end is compared with a small tolerance.
        // Without it a rounding error could run one frame too many and catch a step early.
        while (bw::Time::Now() < end - 1e-9) {
            s.Frame(1, Dt);
            Note();
        }
    }
    void Note() {
        // Equal neighbours are merged, so a final value that repeats the last step's text adds no
        // entry.
        if (shown.empty() || shown.back() != Text()) shown.push_back(Text());
    }
    const std::string& Text() const { return holder.textProgress->text; }
    float Fill() const { return holder.fillSprite->fillAmount; }

    bwtest::package::ScreenTestScene s;
    // The panel object needs the scene, and the holder is added to the panel object, so these
    // three members must stay in this order.
    bw::SceneObject& panelObject = s.AddRect(s.AddScreen("FinalScreen"), "PanelChestBoxProgress").Owner();
    ChestBoxProgressPanelReferenceHolderMono& holder =
        panelObject.AddComponent<ChestBoxProgressPanelReferenceHolderMono>();
    std::vector<std::string> shown;
};

TEST_F(ProgressPanelTest, ShowsTheStoredPercentAtOnce) {
    ChestBoxProgressPanelImpl panel(holder, s.Pending(), 40);
    EXPECT_EQ(Text(), "40%");
    EXPECT_FLOAT_EQ(Fill(), 0.4f);
}

TEST_F(ProgressPanelTest, FillsOnePercentPerStepThenShowsTheFinalValue) {
    ChestBoxProgressPanelImpl panel(holder, s.Pending(), 40);
    panel.SetProgress(20);
    EXPECT_EQ(Text(), "41%") << "the first step at once";
    Note();
    // Step n runs (n - 1) * 0.01 s after the call. By 0.185 s the step due at 0.18 s has run, the
    // nineteenth, showing 40 + 19 = 59. The twentieth, due at 0.19 s, falls in the next watch.
    Watch(0.185);
    EXPECT_EQ(Text(), "59%");
    Watch(0.01);
    EXPECT_EQ(Text(), "60%");
    std::vector<std::string> expected;
    for (int p = 41; p <= 60; ++p)
        expected.push_back(std::to_string(p) + "%");
    EXPECT_EQ(shown, expected);
    EXPECT_NEAR(Fill(), 0.6f, 1e-4f);

    // The final value comes 0.19 s + SetFinalValueTime after the call; blank the text to see it.
    holder.textProgress->text = "";
    // The clock stands at 0.195 s and the final value is due at 0.19 + 0.5 = 0.69 s. This watch
    // ends at 0.675 s, just before it, and the next at 0.695 s, just after.
    Watch(0.48);
    EXPECT_EQ(Text(), "");
    Watch(0.02);
    EXPECT_EQ(Text(), "60%");
    EXPECT_NEAR(Fill(), 0.6f, 1e-4f) << "below 100 the fill stays as the steps left it";
}

TEST_F(ProgressPanelTest, NearlyFullNeverShowsMoreThanAHundredAndEndsFull) {
    ChestBoxProgressPanelImpl panel(holder, s.Pending(), 99);
    // The first step already reaches 100, and the sum of 104 must be capped both in the remaining
    // steps and in the final value.
    panel.SetProgress(5);
    Note();
    Watch(1.0);
    EXPECT_EQ(shown, (std::vector<std::string>{"100%"}));
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
}

TEST_F(ProgressPanelTest, AFullPanelIgnoresProgress) {
    ChestBoxProgressPanelImpl panel(holder, s.Pending(), 100);
    // Neither value is one the panel would write at 100 percent, so any write by SetProgress would
    // be seen.
    holder.fillSprite->fillAmount = 0.25f;
    holder.textProgress->text = "untouched";
    panel.SetProgress(30);
    Watch(1.0);
    EXPECT_EQ(Text(), "untouched");
    EXPECT_FLOAT_EQ(Fill(), 0.25f);
}

TEST_F(ProgressPanelTest, ANegativeChangeFillsNothingAndEnds) {
    ChestBoxProgressPanelImpl panel(holder, s.Pending(), 40);
    panel.SetProgress(-10);
    // One second is well past the 0.5 s final delay, so this also shows that the lower sum, 30, is
    // never written.
    Watch(1.0);
    EXPECT_EQ(Text(), "40%");
    EXPECT_FLOAT_EQ(Fill(), 0.4f);
}

TEST_F(ProgressPanelTest, ASpeedOfZeroJumpsToTheFinalValue) {
    // Steps of size zero could never reach the target, so the panel has to skip them and rely on
    // the final value, 90 + 20 capped at 100.
    holder.fillingSpeed = 0;
    holder.setFinalValueTime = 0.1f;
    ChestBoxProgressPanelImpl panel(holder, s.Pending(), 90);
    panel.SetProgress(20);
    Watch(0.2);
    EXPECT_EQ(Text(), "100%");
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
}

TEST_F(ProgressPanelTest, LargerStepsAndTheirCount) {
    struct Case {
        float delta;
        float speed;
        int steps;
    };
    // Halves go to the even neighbour.
    const Case cases[] = {{20, 0.01f, 20}, {125, 0.5f, 2}, {175, 0.5f, 4}, {0, 0.01f, 0}, {26, 0.1f, 3}};
    // The count is delta / 100 / speed, rounded: 125 at 0.5 gives 2.5 and so 2, 175 gives 3.5 and
    // so 4, and 26 at 0.1 gives 2.6 and so 3.
    for (const Case& c : cases) {
        EXPECT_EQ(ChestBoxProgressPanelImpl::StepCount(c.delta, c.speed), c.steps)
            << c.delta << " / " << c.speed;
    }

    holder.fillingSpeed = 0.1f;
    holder.setFinalValueTime = 0.05f;
    ChestBoxProgressPanelImpl panel(holder, s.Pending(), 10);
    panel.SetProgress(26);
    Note();
    Watch(0.5);
    // Three steps of 10 % (20, 30, 40), then the exact sum.
    EXPECT_EQ(shown, (std::vector<std::string>{"20%", "30%", "40%", "36%"}));
}

TEST_F(ProgressPanelTest, APanelGoneMidwayStopsQuietly) {
    auto panelImpl = std::make_unique<ChestBoxProgressPanelImpl>(holder, s.Pending(), 10);
    panelImpl->SetProgress(50);
    // The first step ran inside SetProgress, giving 11%. The steps still on the scheduler outlive
    // the panel and must do nothing once it is gone.
    panelImpl.reset();
    Watch(0.2);
    EXPECT_EQ(Text(), "11%");

    bw::LogCapture log;
    ChestBoxProgressPanelImpl other(holder, s.Pending(), 10);
    other.SetProgress(50);
    bw::DestroyImmediate(panelObject);
    // Here the panel lives on while its scene object is destroyed. Watch() can't be used, because
    // it reads the text through holder, which no longer refers to a live component.
    s.RunFor(1.0, Dt);
    for (const auto& line : log.Lines())
        EXPECT_NE(line.level, bw::LogLevel::Error) << line.text;
}

}  // namespace
