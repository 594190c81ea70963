/*
 * Shows one message at a time on a countdown: Show refills it and switches the panel on, OnFrame
 * runs it down, derives the opacity from it and switches the panel off at zero. The panel's active
 * state doubles as the record of whether a message is showing.
 */
#include "app/screens/Toast.h"

#include <algorithm>

#include "app/ui/Theme.h"
#include "app/ui/UiNode.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"

namespace app::screens {

namespace {
constexpr float ToastBackingAlpha = 0.85f;
}  // namespace

Toast& Toast::Create(bw::SceneObject& canvas) {
    ui::UiNode holder = ui::UiNode::Stretch(canvas, "Toast");
    auto& toast = holder.Object().AddComponent<Toast>();
    ui::UiNode panel = holder.Child("Panel");
    panel.Anchors({0.5f, 1.0f}, {0.5f, 1.0f}).At({0, -440}).Size({860, 150});
    panel.Image(bw::Color(0.08f, 0.08f, 0.17f, ToastBackingAlpha), bw::UiShape::Rounded64, false);
    ui::UiNode text = panel.Child("Text");
    text.Fill(20).Label("", ui::TextSize::Body, bw::Color::White());
    toast._panel = panel.Object();
    toast._backing = panel.GetImage();
    toast._text = text.GetText();
    // The component sits on the holder, so hiding the panel leaves it active.
    panel.Object().SetActive(false);
    return toast;
}

void Toast::Show(const std::string& text) {
    if (!_panel || !_text) return;
    _text->text = text;
    // 2.0 + 0.4 = 2.4 seconds, counted afresh on each call.
    _left = ShownSeconds + FadeSeconds;
    SetAlpha(1.0f);
    _panel->SetActive(true);
}

bool Toast::Showing() const {
    return _panel && _panel->ActiveSelf();
}

std::string Toast::Text() const {
    return _text ? _text->text : std::string();
}

void Toast::OnFrame() {
    if (!Showing()) return;
    // Real seconds: the message fades as fast with the race paused under it.
    _left -= bw::Time::UnscaledDeltaTime();
    if (_left <= 0) {
        _panel->SetActive(false);
        return;
    }
    // Capped at 1 until 0.4 seconds remain; with 0.1 left it gives 0.25.
    SetAlpha(std::min(1.0f, _left / FadeSeconds));
}

void Toast::SetAlpha(float alpha) {
    // Keeps the backing's own translucency: at half fade it is 0.425.
    if (auto* backing = _backing.Get()) backing->color.a = ToastBackingAlpha * alpha;
    if (auto* text = _text.Get()) text->color.a = alpha;
}

}  // namespace app::screens
