// The program's window loop run for real on the offscreen (or Xvfb) display: the screenshot
// run, keys, pointers, focus and closing, and the message when there is no display at all.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <vector>

#include "app/window/RunWindowed.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/gl/FrameImage.h"
#include "platform/render/gl/GlWindow.h"
#include "platform/ui/InputQueue.h"
#include "platform/ui/Screen.h"
#include "tests/platform/render/gl/GlFixture.h"
#include "tests/platform/render/gl/PictureChecks.h"
#include "tests/platform/render/gl/TestScene.h"
#include "tests/support/TempFolder.h"

namespace {

using bwtest::PictureChecks;
using bwtest::Region;

// Writes down every app-paused hook it gets.
class PauseLog : public bw::Component {
    BW_COMPONENT(PauseLog)
  public:
    // Points at a vector the test owns. OnAppPaused writes through it without a null check, so it
    // has to be set before a hook can arrive; LoadScene does so right after adding the component.
    std::vector<bool>* log = nullptr;
    void OnAppPaused(bool paused) override { log->push_back(paused); }
};

class WindowLoopTest : public ::testing::Test {
  protected:
    // The skip returns from SetUp at once, so without a context neither the resets here nor the
    // test body run, though TearDown still does. Screen and InputQueue::Main() are shared by the
    // whole process, which is why they are put back both before and after a test.
    void SetUp() override {
        std::string reason;
        if (!bwtest::GlFixture::Window(&reason)) GTEST_SKIP() << "no OpenGL ES 3.0 context: " << reason;
        bw::Screen::Reset();
        bw::InputQueue::Main().Clear();
    }
    void TearDown() override {
        bw::Screen::Reset();
        bw::InputQueue::Main().Clear();
    }
    // Registers a builder for "Game" and loads it straight away. The PauseLog goes in with or
    // without the course, so a test can read the hooks from `pauses` either way. RunWindowed's
    // setup callback is where the tests call this.
    void LoadScene(bool withCourse) {
        engine.Scenes().Register("Game", [this, withCourse](bw::Scene& scene) {
            if (withCourse) bwtest::TestScene::Build(scene);
            scene.CreateObject("Pauses").AddComponent<PauseLog>().log = &pauses;
        });
        engine.Scenes().LoadNow("Game");
    }

    bw::Engine engine;
    std::vector<bool> pauses;
};

TEST_F(WindowLoopTest, ScreenshotRunDrawsItsFramesAtAFixedStepAndWritesTheLast) {
    bwtest::TempFolder folder;
    app::WindowOptions options;
    options.screenshotFile = (folder / "shot.png").string();
    options.frames = 12;
    int setups = 0;
    std::ostringstream err;
    const int status = app::RunWindowed(
        engine, options,
        [&](app::GameWindow& window) {
            ++setups;
            EXPECT_EQ(bw::Screen::Size(), (bw::Vec2{540, 960})) << "the UI lays out at the window's size";
            LoadScene(true);
            EXPECT_EQ(&window.Engine(), &engine);
        },
        err);
    // Stops the test on failure, since the picture read back below exists only after a good run.
    ASSERT_EQ(status, 0) << err.str();
    EXPECT_EQ(setups, 1);
    EXPECT_EQ(bw::Time::FrameCount(), 12u);
    // Game time comes from the frame count, not the clock: 12 steps of 1/60 s make 0.2 s however
    // long the drawing took.
    EXPECT_NEAR(bw::Time::Now(), 12.0 / 60.0, 1e-6);
    EXPECT_EQ(pauses, std::vector<bool>{true}) << "closing runs the app-paused hooks once";

    const bw::FrameImage shot = bw::FrameImage::LoadPng(options.screenshotFile);
    EXPECT_EQ(shot.Width(), 540);
    EXPECT_EQ(shot.Height(), 960);
    EXPECT_FALSE(PictureChecks::IsBlank(shot));
    EXPECT_GT(PictureChecks::ColourCoverage(shot, Region::LowerHalf(),
                                            bw::Color::Hex(bwtest::TestScene::Road), 0.2f),
              0.1);
}

TEST_F(WindowLoopTest, ScreenshotThatCannotBeWrittenFailsTheRun) {
    bwtest::TempFolder folder;
    app::WindowOptions options;
    // The folder in the middle of this path is never created, so the PNG has nowhere to go. One
    // frame is enough to reach the write.
    options.screenshotFile = (folder / "no folder" / "shot.png").string();
    options.frames = 1;
    std::ostringstream err;
    EXPECT_EQ(app::RunWindowed(
                  engine, options, [&](app::GameWindow&) { LoadScene(false); }, err),
              1);
    EXPECT_NE(err.str().find("could not be written"), std::string::npos) << err.str();
}

TEST_F(WindowLoopTest, KeysPointersFocusAndClosing) {
    app::WindowOptions options;
    options.vsync = false;
    options.width = 400;
    options.height = 800;
    // Given as x, y, width, height with y counted from the bottom: 40 + 700 = 740 of the 800 rows,
    // which leaves 60 above.
    options.safeArea = std::array<int, 4>{0, 40, 400, 700};
    int pauseRequests = 0;
    int closings = 0;
    std::ostringstream err;
    const int status = app::RunWindowed(
        engine, options,
        [&](app::GameWindow& window) {
            LoadScene(false);
            window.OnPauseRequested.Subscribe([&] { ++pauseRequests; });
            window.OnClosing.Subscribe([&] {
                ++closings;
                EXPECT_EQ(pauses.back(), true) << "the hooks ran before";
            });
            const Uint32 id = SDL_GetWindowID(window.Window().Handle());
            // SDL_PushEvent copies the event into SDL's queue, so `e` can be filled again for the
            // next one. All of them are queued during setup and wait there in this order until the
            // loop reads them.
            auto push = [](SDL_Event e) { SDL_PushEvent(&e); };
            SDL_Event e{};
            e.type = SDL_KEYDOWN;
            e.key.windowID = id;
            e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
            push(e);
            // SDL_Event is a union, so it is cleared between kinds; otherwise bytes of the key
            // event would be read as fields of the button event.
            e = {};
            e.type = SDL_MOUSEBUTTONDOWN;
            e.button.windowID = id;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = SDL_PRESSED;
            e.button.x = 100;
            e.button.y = 200;
            push(e);
            e.button.which = SDL_TOUCH_MOUSEID;  // made up from a touch: left out
            // Differs from the real press in its x, which makes 300 the mark that the last check
            // looks for.
            e.button.x = 300;
            push(e);
            e = {};
            e.type = SDL_FINGERDOWN;
            e.tfinger.fingerId = 77;
            // SDL gives finger positions as fractions of the window, from the top left: 0.5 * 400
            // = 200 across and 0.25 * 800 = 200 down, which is 600 up from the bottom.
            e.tfinger.x = 0.5f;
            e.tfinger.y = 0.25f;
            push(e);
            e = {};
            e.type = SDL_WINDOWEVENT;
            e.window.windowID = id;
            e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
            push(e);
            e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
            push(e);
            e = {};
            // Has to come last: quitting is what ends the loop, as no frame limit is set in the
            // options.
            e.type = SDL_QUIT;
            push(e);
        },
        err);
    ASSERT_EQ(status, 0) << err.str();
    EXPECT_EQ(pauseRequests, 1);
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false, true})) << "focus lost, focus back, closed";
    // The emulated notch: 40 points at the bottom and 60 at the top stay out of the safe area.
    EXPECT_EQ(bw::Screen::SafeArea(), (bw::Rectangle{0, 40, 400, 700}));

    // A real display may add moves of its own pointer; the presses and their ends are what counts.
    std::vector<bw::PointerInput> input;
    for (const bw::PointerInput& p : bw::InputQueue::Main().Take()) {
        if (p.kind != bw::PointerInput::Kind::Move) input.push_back(p);
    }
    ASSERT_GE(input.size(), 2u);
    EXPECT_EQ(input[0].kind, bw::PointerInput::Kind::Down);
    EXPECT_EQ(input[0].pointerId, bw::PointerEventData::MouseId);
    // The event said 200 down from the top; the queue counts up from the bottom, so 800 - 200 =
    // 600.
    EXPECT_EQ(input[0].position, (bw::Vec2{100, 600})) << "pixels from the lower-left corner";
    EXPECT_EQ(input[1].kind, bw::PointerInput::Kind::Down);
    // SDL's finger id of 77 is not passed on; the first finger down becomes pointer 0.
    EXPECT_EQ(input[1].pointerId, 0);
    EXPECT_EQ(input[1].position, (bw::Vec2{200, 600}));
    // Focus lost: the presses end without a click; nothing came from the made-up mouse event.
    for (std::size_t i = 2; i < input.size(); ++i)
        EXPECT_EQ(input[i].kind, bw::PointerInput::Kind::Cancel);
    for (const bw::PointerInput& p : input)
        EXPECT_NE(p.position.x, 300.0f);
}

TEST(WindowLoopDeathTest, WithoutADisplayOneClearMessageAndItsExitCode) {
    // In this style the child process starts the test program afresh instead of forking on from
    // here, so it does not inherit SDL state left by earlier tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // EXPECT_EXIT looks at the child's exit code and stderr, so the status and the collected
    // message are both handed over that way. No setup is passed, because the run should end before
    // there is a window to set up.
    auto run = [] {
        bw::Engine engine;
        std::ostringstream err;
        const int status = app::RunWindowed(engine, {}, nullptr, err);
        std::cerr << err.str();
        std::exit(status);
    };
    // SDL falls back to its offscreen driver when no display answers; a game to play refuses it.
    EXPECT_EXIT(
        {
            unsetenv("DISPLAY");
            unsetenv("WAYLAND_DISPLAY");
            setenv("SDL_VIDEODRIVER", "x11,offscreen", 1);
            run();
        },
        ::testing::ExitedWithCode(app::NoDisplayExitCode), "no display could be opened.*--headless");
    // The environment changes are made in the child process, so neither case affects the other or
    // the tests that follow.
    EXPECT_EXIT(
        {
            setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
            run();
        },
        ::testing::ExitedWithCode(app::NoDisplayExitCode), "no display could be opened");
}

}  // namespace
