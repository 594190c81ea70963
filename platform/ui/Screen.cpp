/*
 * Keeps the screen's size, density and safe area in one State record, which Current() fetches from
 * the active platform context. The setters for size and density replace unusable input, return
 * early when nothing changes and otherwise raise the version, so a reader can compare versions
 * instead of values. The safe area is stored as given and cut to the screen on reading, so SetSize
 * and SetSafeArea may come in either order.
 */
#include "platform/ui/Screen.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/core/FloatChars.h"
#include "platform/core/Platform.h"

namespace bw {
namespace {

struct State {
    int width = 1080;
    int height = 1920;
    float dpi = Screen::ReferenceDpi;
    bool hasSafeArea = false;
    Rectangle safeArea;
    std::uint64_t version = 1;
};

State& Current() {
    return Platform::Current().Table<State>();
}

}  // namespace

int Screen::Width() {
    return Current().width;
}
int Screen::Height() {
    return Current().height;
}

void Screen::SetSize(int width, int height) {
    State& s = Current();
    // At least one pixel each way, so dividing by Size() stays defined.
    width = std::max(1, width);
    height = std::max(1, height);
    if (s.width == width && s.height == height) return;
    s.width = width;
    s.height = height;
    ++s.version;
}

float Screen::Dpi() {
    return Current().dpi;
}

void Screen::SetDpi(float dpi) {
    State& s = Current();
    // NaN fails this comparison too and falls back to the reference density.
    dpi = dpi > 1.0f ? dpi : ReferenceDpi;
    if (s.dpi == dpi) return;
    s.dpi = dpi;
    ++s.version;
}

Rectangle Screen::SafeArea() {
    const State& s = Current();
    const Rectangle whole{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
    if (!s.hasSafeArea) return whole;
    return s.safeArea.Intersect(whole);
}

void Screen::SetSafeArea(Rectangle area) {
    State& s = Current();
    s.hasSafeArea = true;
    s.safeArea = area;
    ++s.version;
}

void Screen::ClearSafeArea() {
    State& s = Current();
    if (!s.hasSafeArea) return;
    s.hasSafeArea = false;
    ++s.version;
}

std::optional<Rectangle> Screen::ParseArea(std::string_view text) {
    float values[4] = {};
    std::size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        // The fourth part runs to the end of the text, so in "0,0,10,10,5" it is "10,5" and fails
        // below because the number ends at the comma.
        const std::size_t comma = i < 3 ? text.find(',', start) : text.size();
        if (comma == std::string_view::npos) return std::nullopt;
        std::string_view part = text.substr(start, comma - start);
        while (!part.empty() && part.front() == ' ')
            part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ')
            part.remove_suffix(1);
        const auto result = FloatFromChars(part.data(), part.data() + part.size(), values[i]);
        if (part.empty() || result.ec != std::errc{} || result.ptr != part.data() + part.size() ||
            !std::isfinite(values[i])) {
            return std::nullopt;
        }
        start = comma + 1;
    }
    if (values[2] <= 0 || values[3] <= 0) return std::nullopt;
    return Rectangle{values[0], values[1], values[2], values[3]};
}

Screen::Anchors Screen::SafeAreaAnchors(Vec2 currentMin, Vec2 currentMax, bool fitBottom, bool fitTop) {
    return SafeAreaAnchors(SafeArea(), Size(), currentMin, currentMax, fitBottom, fitTop);
}

Screen::Anchors Screen::SafeAreaAnchors(Rectangle safe, Vec2 screen, Vec2 currentMin, Vec2 currentMax,
                                        bool fitBottom, bool fitTop) {
    if (screen.x <= 0 || screen.y <= 0) return {currentMin, currentMax};
    Anchors a{};
    // On 1080 x 1920, a safe area from y 96 with height 1728 gives 96 / 1920 = 0.05 and 1824 /
    // 1920 = 0.95.
    a.min = {safe.x / screen.x, fitBottom ? safe.y / screen.y : currentMin.y};
    a.max = {(safe.x + safe.width) / screen.x, fitTop ? (safe.y + safe.height) / screen.y : currentMax.y};
    return a;
}

std::uint64_t Screen::Version() {
    return Current().version;
}

void Screen::Reset() {
    // Carried across the reset, so the version doesn't fall back to 1 and match one a reader has
    // already seen.
    const std::uint64_t version = Current().version;
    Current() = State{};
    Current().version = version + 1;
}

}  // namespace bw
