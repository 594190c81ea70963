// The fat gauge: its start, the update rule, the body's shape and running out once.

#include "platform/render/SkinnedMesh.h"
#include "tests/gameplay/RaceFixture.h"

namespace gameplay_test {
namespace {

class FatTest : public RaceTest {
  protected:
    Runtime::Fat& LoadGauge() {
        Load([&](bw::Scene& s) {
            Services(s);
            Road(s, {0, -2, 0}, {400, 4, 400});
            racer = Character(s, {"Bot", false});
        });
        Frames(1);
        // The gauge alone: the bot's steering would add to it.
        racer.bot->SetEnabled(false);
        racer.farting->SetEnabled(false);
        return *racer.fat;
    }
    // Brings the gauge to `value` in steps of one, which never trip either end.
    static void SetGauge(Runtime::Fat& fat, int value) {
        while (fat.CurrentFat() < value)
            fat.SetFat(1);
        while (fat.CurrentFat() > value)
            fat.SetFat(-1);
    }
    Racer racer;
};

TEST_F(FatTest, TheGaugeStartsAtTwenty) {
    EXPECT_EQ(LoadGauge().CurrentFat(), 20);
}

TEST_F(FatTest, AChangeThatWouldEndWithinOneMoreOfItsKindGoesToTheEnd) {
    struct Case {
        int gauge;
        int change;
        int result;
        bool runsOut;
    };
    const Case cases[] = {
        {50, 30, 100, false},                     // 80 + 30 > 100
        {40, 30, 70, false},                      // 70 + 30 = 100 is not above
        {41, 30, 100, false},                     // a meal at 41 or more fills the gauge
        {20, 30, 50, false},  {8, -4, 4, false},  // 4 - 4 = 0 is not below
        {7, -4, 0, true},                         // 3 - 4 < 0
        {96, 4, 100, false},  {100, 4, 100, false}, {100, -4, 96, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gauge << " + " << c.change);
        LoadGauge();
        Runtime::Fat& gauge = *racer.fat;
        int outs = 0;
        gauge.OnOutOfFat.Subscribe([&] { ++outs; });
        SetGauge(gauge, c.gauge);
        gauge.SetFat(c.change);
        EXPECT_EQ(gauge.CurrentFat(), c.result);
        EXPECT_EQ(outs, c.runsOut ? 1 : 0);
    }
}

TEST_F(FatTest, TheBodySwellsWithTheGauge) {
    Runtime::Fat& fat = LoadGauge();
    auto* mesh = racer.object->GetComponentInChildren<bw::SkinnedMesh>();
    const bw::SceneNode& model = *racer.object->Node().Find("Model");
    for (int value : {20, 0, 55, 100}) {
        SetGauge(fat, value);
        EXPECT_FLOAT_EQ(mesh->GetBlendShapeWeight(0), static_cast<float>(value));
        const float share = 0.01f * static_cast<float>(value);
        const bw::Vec3 scale = model.LocalScale();
        EXPECT_FLOAT_EQ(scale.x, 1.0f + share);
        EXPECT_FLOAT_EQ(scale.y, 1.0f + 0.5f * share);
        EXPECT_FLOAT_EQ(scale.z, 1.0f + share);
    }
}

TEST_F(FatTest, RunningOutIsAnnouncedOnceHoweverLongTheGaugeIsDrained) {
    Runtime::Fat& fat = LoadGauge();
    int outs = 0;
    fat.OnOutOfFat.Subscribe([&] { ++outs; });
    for (int i = 0; i < 20; ++i)
        fat.SetFat(-4);
    EXPECT_EQ(outs, 1);
    EXPECT_EQ(fat.CurrentFat(), 0);

    // The gauge stays usable: it fills again, and running out again says nothing.
    fat.SetFat(30);
    EXPECT_EQ(fat.CurrentFat(), 30);
    for (int i = 0; i < 20; ++i)
        fat.SetFat(-4);
    EXPECT_EQ(outs, 1);
    int late = 0;
    fat.OnOutOfFat.Subscribe([&] { ++late; });
    fat.SetFat(-4);
    EXPECT_EQ(late, 1) << "a handler subscribed after the first time is called on the next drain";
}

}  // namespace
}  // namespace gameplay_test
