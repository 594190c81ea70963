// Pointer scripts beyond the race's own (tests/gameplay/RaceHarnessTest.cpp): points, notes and
// relaunches, written out and read back the same, and what cannot be read.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/harness/PointerScript.h"

namespace {

// Covers the event forms side by side: a tap by point or by target, the parts of a drag, and a
// relaunch with and without its options.
TEST(PointerScriptTest, PointsNotesAndRelaunchesReadBackAsTheyWereWritten) {
    const nlohmann::json events = nlohmann::json::parse(R"([
        {"t": 0.5, "type": "tap", "x": 270, "y": 300, "what": "StartScreen/ButtonShop"},
        {"t": 0.6, "type": "tap", "target": "ShopScreen/ButtonClose"},
        {"t": 1.0, "type": "down", "x": 10, "y": 20},
        {"t": 1.1, "type": "drag", "dx": 40},
        {"t": 1.2, "type": "up"},
        {"t": 9.0, "type": "relaunch", "ads": "none", "days": 1},
        {"t": 12.0, "type": "relaunch"}
    ])");
    const app::PointerScript script = app::PointerScript::FromJson(events);
    const auto& read = script.Events();
    ASSERT_EQ(read.size(), 7u);
    // A tap given by x and y fills the optional point, while a tap given by target leaves it
    // empty.
    ASSERT_TRUE(read[0].at);
    EXPECT_EQ(*read[0].at, (bw::Vec2{270, 300}));
    EXPECT_EQ(read[0].what, "StartScreen/ButtonShop");
    EXPECT_EQ(read[1].target, "ShopScreen/ButtonClose");
    EXPECT_FALSE(read[1].at);
    EXPECT_EQ(read[3].dx, 40.0f);
    EXPECT_TRUE(read[5].relaunch);
    EXPECT_EQ(read[5].ads, "none");
    EXPECT_EQ(read[5].days, 1);
    EXPECT_TRUE(read[6].relaunch);
    // A relaunch that leaves out "ads" reads back as empty text, not as an error.
    EXPECT_EQ(read[6].ads, "");

    // The second reading is compared with what the script itself wrote, not with the text above,
    // so the written form may differ from the input.
    const app::PointerScript again = app::PointerScript::FromJson(script.ToJson());
    EXPECT_EQ(again.ToJson(), script.ToJson());
}

// Times 2.0 and then 1.0 are appended, and the list must still end at 2.0.
TEST(PointerScriptTest, ScriptsMadeWhilePlayingStayInTimeOrder) {
    app::PointerScript script;
    app::ScriptedPointerEvent first;
    first.t = 2.0;
    script.Append(first);
    app::ScriptedPointerEvent late;
    late.t = 1.0;
    script.Append(late);
    EXPECT_EQ(script.Events().back().t, 2.0);
}

TEST(PointerScriptTest, WhatCannotBeReadSaysWhy) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Each message is a fragment that must appear somewhere in the error, so the wording around it
    // may change.
    const Case cases[] = {
        {R"([{"t": 1, "type": "tap", "x": 3}])", "both \"x\" and \"y\""},
        {R"([{"t": 1, "type": "tap"}])", "a tap needs a \"target\""},
        {R"([{"t": 1, "type": "relaunch", "ads": "some"}])", "\"ads\" is \"some\""},
        {R"([{"t": 1, "type": "relaunch", "days": -1}])", "\"days\" must be a whole number"},
        {R"([{"t": 1, "type": "relaunch", "days": 1.5}])", "\"days\" must be a whole number"},
        {R"([{"t": 1, "type": "down", "what": 3}])", "\"what\" must be text"},
        {R"([{"t": 1, "type": "jump"}])", "not one of down, up, drag, beginDrag, click, tap, relaunch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            app::PointerScript::FromJson(nlohmann::json::parse(c.text));
            // Reached only when the bad text was accepted. An exception of another type is not
            // caught here and fails the test as well.
            ADD_FAILURE() << "read without complaint";
        } catch (const app::PointerScriptError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

}  // namespace
