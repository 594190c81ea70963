// One frame of a busy screen (about 200 UI elements: panels, buttons with labels, a grid of
// chests, a scrolling shelf of cells with outlines, counters): the layout pass, pointer
// dispatch and building the draw list, without any GL.

#include <benchmark/benchmark.h>

#include <string>

#include "art/icons/Icons.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputQueue.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiShapes.h"

namespace {

using namespace bw;

// The constructor builds the whole screen once through the three helpers, which return references
// so that callers can adjust an element or hang children on its owner. The benchmarks then work on
// the finished scene.
struct BusyScreen {
    Engine engine;
    Scene* scene = nullptr;
    // Counts what goes through Add, so the canvas root is left out. The constructor brings it to
    // 204, of which the 52 shelf cells with their locks and prices make 156.
    int elements = 0;

    UiRect& Add(SceneObject& parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax, Vec2 position,
                Vec2 size) {
        UiRect& rect = UiRect::Create(parent, name);
        rect.SetAnchors(anchorMin, anchorMax);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        ++elements;
        return rect;
    }
    // Both anchors sit at the parent's middle, so the position is an offset from there. Icons come
    // as UiShape values too, which lets one helper serve both the plain shapes and the art.
    Image& Picture(SceneObject& parent, const std::string& name, UiShape shape, Vec2 position, Vec2 size) {
        UiRect& rect = Add(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
        Image& image = rect.Owner().AddComponent<Image>();
        image.sprite = UiShapes::Get(shape);
        return image;
    }
    Text& Label(SceneObject& parent, const std::string& text, float size) {
        // Anchored from corner to corner with no extra size, the label covers its parent and needs
        // no measurements of its own.
        UiRect& rect = Add(parent, "Label", {0, 0}, {1, 1}, {0, 0}, {0, 0});
        Text& label = rect.Owner().AddComponent<Text>();
        label.text = text;
        label.fontSize = size;
        label.alignment = TextAnchor::MiddleCenter;
        // A label lies over the whole of its button or cell; as a raycast target it would stand
        // between the pointer and the element below it.
        label.raycastTarget = false;
        return label;
    }

    BusyScreen() {
        // Icons and shapes are prepared before the first Picture asks UiShapes for a sprite.
        art::Icons::AddAll();
        UiShapes::PaintAll();
        // The registered builder does nothing: the constructor fills the active scene itself, so
        // that it can count elements and keep the pointer.
        engine.Scenes().Register("Bench", [](Scene&) {});
        engine.Scenes().LoadNow("Bench");
        scene = engine.ActiveScene();
        SceneObject& root = scene->CreateObject("Canvas");
        root.AddComponent<UiRect>();
        root.AddComponent<Canvas>();

        Image& surface = Picture(root, "Input", UiShape::Rect, {0, 0}, {1080, 1920});
        surface.color = Color::Clear();

        // Top bar: diamonds, keys and level.
        UiRect& bar = Add(root, "TopBar", {0, 1}, {1, 1}, {0, -80}, {0, 160});
        bar.Owner().AddComponent<Image>().sprite = UiShapes::Get(UiShape::Rounded32);
        for (int i = 0; i < 3; ++i) {
            // The gem comes first, then two keys, at x = -400, -100 and 200.
            Image& icon = Picture(bar.Owner(), "Icon", i == 0 ? art::Icons::Gem() : art::Icons::Key(),
                                  {-400.0f + 300.0f * static_cast<float>(i), 0}, {90, 90});
            Label(icon.Owner(), std::to_string(1250 + i), 44);
        }

        // A grid of nine chests with their badges.
        UiRect& grid = Add(root, "Chests", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 300}, {720, 720});
        // Three columns of 220 with two gaps of 20 take 700 of the grid's 720 units. The group
        // places the chests, which is why they are all created at position zero.
        auto& layout = grid.Owner().AddComponent<GridLayoutGroup>();
        layout.cellSize = {220, 220};
        layout.spacing = {20, 20};
        layout.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        layout.constraintCount = 3;
        for (int i = 0; i < 9; ++i) {
            Image& chest = Picture(grid.Owner(), "Chest", art::Icons::Chest(), {0, 0}, {220, 220});
            chest.Owner().AddComponent<Button>();
            Picture(chest.Owner(), "Ads", UiShape::Play, {70, 70}, {60, 60});
            // At 300 units the glow is wider than its 220-unit chest and reaches over the
            // neighbours, so it must not catch their taps.
            Picture(chest.Owner(), "Glow", UiShape::Glow, {0, 0}, {300, 300}).raycastTarget = false;
        }

        // A scrolling shelf of 52 product cells, each with a lock, a price and an outline.
        UiRect& view = Add(root, "Shelf", {0, 0}, {1, 0}, {0, 420}, {0, 360});
        view.Owner().AddComponent<Image>().color = Color(0, 0, 0, 0.3f);
        view.Owner().AddComponent<RectMask>();
        // Each cell takes 240 units plus a gap of 20, so 52 cells give a content width of 13520.
        UiRect& content = Add(view.Owner(), "Content", {0, 0}, {0, 1}, {0, 0}, {52 * 260.0f, 0});
        content.SetPivot({0, 0.5f});
        auto& row = content.Owner().AddComponent<HorizontalLayoutGroup>();
        row.spacing = 20;
        row.childForceExpandWidth = false;
        row.childForceExpandHeight = false;
        auto& scroll = view.Owner().AddComponent<ScrollView>();
        scroll.content = &content;
        scroll.vertical = false;
        for (int i = 0; i < 52; ++i) {
            Image& cell = Picture(content.Owner(), "Cell", UiShape::Rounded16, {0, 0}, {240, 320});
            cell.type = Image::Type::Sliced;
            // Every cell owns an outline, but only those with i = 0, 7, 14 and so on up to 49 have
            // it enabled: eight of the 52.
            cell.Owner().AddComponent<Outline>().SetEnabled(i % 7 == 0);
            cell.Owner().AddComponent<Button>();
            Picture(cell.Owner(), "LockedSprite", art::Icons::Lock(), {0, 30}, {120, 120});
            Label(cell.Owner(), std::to_string(100 * (i + 1)), 36);
        }

        // Buttons along the bottom, and a progress bar.
        for (int i = 0; i < 4; ++i) {
            // The centres fall at x = -390, -130, 130 and 390, leaving 20 units between buttons
            // 240 wide.
            Image& button = Picture(root, "Button", UiShape::Rounded32,
                                    {-390.0f + 260.0f * static_cast<float>(i), -860}, {240, 120});
            button.type = Image::Type::Sliced;
            button.Owner().AddComponent<Button>();
            Label(button.Owner(), i == 0 ? "<b>Play</b>" : "Store", 48);
        }
        Image& fill = Picture(root, "Progress", UiShape::Rounded16, {0, -300}, {800, 40});
        fill.type = Image::Type::Filled;
        fill.fillMethod = Image::FillMethod::Horizontal;
        fill.fillAmount = 0.6f;
        Image& timer = Picture(root, "Timer", UiShape::Ring, {400, 800}, {120, 120});
        timer.type = Image::Type::Filled;
        timer.fillAmount = 0.3f;
        // Two frames run here so that the work of a new scene's first frames stays out of the
        // timed loops.
        engine.RunFrames(2);
    }
};

BusyScreen& Screen() {
    // Built on the first call, before that benchmark's timed loop, and then shared. Whatever one
    // benchmark changes, such as the shelf's scroll, is what the next one starts from.
    static BusyScreen screen;
    return screen;
}

void BM_LayoutPass(benchmark::State& state) {
    BusyScreen& s = Screen();
    for (auto _ : state)
        UiLayout::Refresh(*s.scene);
    state.counters["elements"] = s.elements;
}
BENCHMARK(BM_LayoutPass);

void BM_PointerDispatch(benchmark::State& state) {
    BusyScreen& s = Screen();
    // Events go straight to the scene's event system, bypassing the input queue and the engine
    // frame, so only dispatch is timed.
    EventSystem& events = s.scene->System<EventSystem>();
    // A tap on a shelf cell, then a short drag of the shelf.
    for (auto _ : state) {
        events.Process({PointerInput::Kind::Down, 0, {300, 420}, PointerButton::Left});
        events.Process({PointerInput::Kind::Up, 0, {300, 420}, PointerButton::Left});
        // The second press moves 40 units to the left before its release, along the one axis on
        // which the shelf scrolls.
        events.Process({PointerInput::Kind::Down, 0, {300, 420}, PointerButton::Left});
        events.Process({PointerInput::Kind::Move, 0, {260, 420}, PointerButton::Left});
        events.Process({PointerInput::Kind::Up, 0, {260, 420}, PointerButton::Left});
    }
    // Five events per iteration, divided by the elapsed time: 1000 iterations in half a second
    // would show as 10000 events per second.
    state.counters["events"] =
        benchmark::Counter(5.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PointerDispatch);

void BM_DrawList(benchmark::State& state) {
    BusyScreen& s = Screen();
    // One list serves all iterations, so its construction is not timed and each Build starts from
    // a list that was already used.
    UiDrawList list;
    for (auto _ : state) {
        list.Build(*s.scene);
        benchmark::DoNotOptimize(list.Vertices().data());
    }
    // Read after the loop, so these figures describe the last list built, not a sum over
    // iterations.
    state.counters["vertices"] = static_cast<double>(list.Vertices().size());
    state.counters["batches"] = static_cast<double>(list.Batches().size());
    state.counters["drawn"] = list.DrawnGraphics();
    state.counters["culled"] = list.CulledGraphics();
}
BENCHMARK(BM_DrawList);

// The whole engine frame with a tap queued, plus the draw list a renderer would take.
void BM_FrameWithInputAndDrawList(benchmark::State& state) {
    BusyScreen& s = Screen();
    UiDrawList list;
    for (auto _ : state) {
        // Press and release are both queued before the frame, so a single frame has the complete
        // tap waiting for it.
        InputQueue::Main().PointerDown({540, 1200}, 0);
        InputQueue::Main().PointerUp({540, 1200}, 0);
        s.engine.Frame(Engine::DefaultStep);
        // Built after the frame, so the list reflects what the tap and the update changed.
        list.Build(*s.scene);
        benchmark::DoNotOptimize(list.Indices().data());
    }
}
BENCHMARK(BM_FrameWithInputAndDrawList);

}  // namespace
