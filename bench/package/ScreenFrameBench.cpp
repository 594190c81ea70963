// Cost of the frames of one screen with 200 UI elements played through a layout preset: the
// UI layout pass and pointer dispatch of a frame (no drawing), with the screen at rest, while
// all its elements glide in, and showing the preset itself.

#include <benchmark/benchmark.h>

#include <string>

#include "package/core/BaseScreenImpl.h"
#include "package/core/ScreenProviderImpl.h"
#include "package/core/ScreenStatePreset.h"
#include "package/core/ScreenStateReaderMono.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputQueue.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiRect.h"

namespace {

using Packages::Scripts::Runtime::ScreenPreset::MovementList;
using Packages::Scripts::Runtime::ScreenPreset::ScreenStatePreset;
using Packages::Scripts::Runtime::ScreenPreset::ScreenStateReaderMono;
using Packages::Scripts::Runtime::Screens::BaseScreenImpl;

constexpr int ElementCount = 200;
// The layer the screens sit on (a game names it "UIScreen").
constexpr int ScreenLayer = 8;

class BenchScreen : public BaseScreenImpl {
  public:
    using BaseScreenImpl::BaseScreenImpl;
};

// Canvas → provider → screen with 200 buttons in a 10 x 20 grid and one preset listing them
// all: each appears after up to 0.2 s at a start point below its place and glides up to it.
struct ScreenScene {
    ScreenScene() {
        bw::Screen::Reset();
        bw::InputQueue::Main().Clear();
        engine.Scenes().Register("Bench", [](bw::Scene&) {});
        engine.Scenes().LoadNow("Bench");
        bw::Scene& scene = *engine.ActiveScene();
        bw::SceneObject& canvas = scene.CreateObject("Canvas");
        canvas.SetLayer(ScreenLayer);
        canvas.AddComponent<bw::UiRect>();
        canvas.AddComponent<bw::Canvas>();
        bw::UiRect& provider = Stretched(canvas, "Screens");
        provider.Owner().AddComponent<Packages::Scripts::Runtime::Providers::ScreenProviderImpl>();
        bw::SceneObject& screenObject = Stretched(provider.Owner(), "StartScreen").Owner();
        preset = &Stretched(screenObject, "ScreenPresetStartScreen").Owner();
        preset->AddComponent<ScreenStateReaderMono>();
        auto& variant = preset->AddComponent<ScreenStatePreset>();
        variant.AdsExist = true;
        for (int i = 0; i < ElementCount; ++i) {
            const int column = i % 10;
            const int row = i / 10;
            const bw::Vec2 place{-450.0f + 100.0f * static_cast<float>(column),
                                 -900.0f + 90.0f * static_cast<float>(row)};
            bw::UiRect& rect = bw::UiRect::Create(screenObject, "Button" + std::to_string(i));
            rect.SetSizeDelta({90, 80});
            rect.SetAnchoredPosition(place);
            rect.Owner().AddComponent<bw::Image>();
            rect.Owner().AddComponent<bw::Button>().onClick.AddListener([this] { ++clicks; });
            rect.Owner().SetActive(false);
            if (i == 0) firstButton = &rect;
            variant.UiElements.emplace_back(rect);
            variant.IsActive.push_back(true);
            variant.EditStartPosition.push_back(true);
            variant.NewStartPosition.push_back(place + bw::Vec2{0, -400});
            variant.StartTime.push_back(0.001f * static_cast<float>(i));
            variant.MoveAfterStart.push_back(true);
            variant.Movement.push_back(MovementList{{0.0f}, {place}});
        }
        screen = std::make_unique<BenchScreen>(preset, nullptr);
        engine.RunFrames(2);
    }
    ~ScreenScene() { bw::InputQueue::Main().Clear(); }

    static bw::UiRect& Stretched(bw::SceneObject& parent, const std::string& name) {
        bw::UiRect& rect = bw::UiRect::Create(parent, name);
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        return rect;
    }
    // A press and release on the first button, dispatched in the next frame.
    void QueueTap() {
        const bw::Vec2 centre = firstButton->ScreenRect().Center();
        bw::InputQueue::Main().PointerDown(centre);
        bw::InputQueue::Main().PointerUp(centre);
    }

    bw::Engine engine;
    bw::SceneObject* preset = nullptr;
    bw::UiRect* firstButton = nullptr;
    std::unique_ptr<BenchScreen> screen;
    int clicks = 0;
};

// The screen at rest: every element shown and in place; a tap on a button every frame.
void ScreenAtRest(benchmark::State& state) {
    ScreenScene s;
    s.screen->Show();
    s.engine.RunFor(5.0);
    for (auto _ : state) {
        s.QueueTap();
        s.engine.Frame(1.0f / 60);
    }
    if (s.clicks == 0) state.SkipWithError("the taps reached no button");
    state.SetItemsProcessed(state.iterations() * ElementCount);
}

// Frames while all 200 elements glide in: each iteration hides and shows the screen, then
// steps the 30 frames (half a second) in which the glides run.
void ScreenGlidingIn(benchmark::State& state) {
    ScreenScene s;
    for (auto _ : state) {
        s.screen->Hide();
        s.screen->Show();
        s.engine.RunFrames(30);
    }
    state.SetItemsProcessed(state.iterations() * ElementCount * 30);
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 30, benchmark::Counter::kIsRate);
}

// Show alone: choosing the variant, placing the elements and scheduling their routines.
void ShowPreset(benchmark::State& state) {
    ScreenScene s;
    for (auto _ : state) {
        state.PauseTiming();
        s.screen->Hide();
        s.engine.Frame(1.0f / 60);
        state.ResumeTiming();
        s.screen->Show();
    }
    state.SetItemsProcessed(state.iterations() * ElementCount);
}

}  // namespace

BENCHMARK(ScreenAtRest)->Unit(benchmark::kMicrosecond);
BENCHMARK(ScreenGlidingIn)->Unit(benchmark::kMicrosecond);
BENCHMARK(ShowPreset)->Unit(benchmark::kMicrosecond);
