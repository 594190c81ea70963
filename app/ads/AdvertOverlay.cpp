/*
 * Builds the full-screen overlay of a made-up advert and keeps its countdown current. Create lays
 * out the canvas and gives the overlay component pointers to the provider and to the countdown's
 * text. OnFrame then copies the provider's remaining seconds into that text, while the close
 * button calls the provider directly. Both hold on to the provider without owning it, so it must
 * outlive the canvas.
 */
#include "app/ads/AdvertOverlay.h"

#include <cmath>

#include "app/ads/AdvertProvider.h"
#include "app/ui/UiNode.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace app {

using ui::ButtonStyle;
using ui::UiNode;
using ui::Palette::Accent;
using ui::Palette::Ink;
using ui::Palette::Paper;

bw::SceneObject& AdvertOverlay::Create(bw::Scene& scene, AdvertProvider& provider) {
    bw::SceneBuild build(scene);
    bw::SceneObject& canvas = ui::MakeCanvas(scene, "AdvertOverlay", 10000);
    auto& overlay = canvas.AddComponent<AdvertOverlay>();
    overlay._provider = &provider;

    // A dark full-screen backdrop that swallows every touch meant for the game.
    UiNode backdrop = UiNode::Stretch(canvas, "Backdrop");
    backdrop.Image(bw::Color::Hex(0x14142B, 0.96f), bw::UiShape::Rect, true);

    // The advert itself: another (made-up) game showing off.
    UiNode card = backdrop.Child("Card");
    card.Centre({0, 60}, {860, 1240}).Panel(bw::Color::Hex(0x7B5CFF));
    card.Child("Sticker").Centre({0, 260}, {420, 420}).Icon(bw::UiShape::Star, ui::Palette::Gold);
    card.Child("Title").Centre({0, -60}, {780, 140}).Label("Blob Kart Mania", ui::TextSize::Heading, Paper);
    card.Child("Pitch")
        .Centre({0, -200}, {760, 110})
        .Label("Race. Drift. Squish. Free!", ui::TextSize::Body, Paper);
    card.Child("Install").Centre({0, -440}, {560, 150}).Button("Install now", ButtonStyle::Primary);
    card.Child("Badge")
        .Centre({-330, 520}, {180, 70})
        .Image(bw::Color(0, 0, 0, 0.35f), bw::UiShape::Rounded16)
        .Child("Text")
        .Fill(6)
        .Label("Ad", ui::TextSize::Small, Paper);

    UiNode countdown = backdrop.Child("Countdown");
    countdown.Anchors({0, 1}, {0, 1}).At({150, -150}).Size({170, 170}).Image(Accent, bw::UiShape::Circle);
    UiNode seconds = countdown.Child("Text");
    // The 5 is only a first text; OnFrame replaces it with the provider's own count.
    seconds.Fill().Label("5", ui::TextSize::Heading, Paper);
    overlay._countdown = seconds.GetText();

    UiNode close = backdrop.Child("ButtonClose");
    close.Anchors({1, 1}, {1, 1})
        .At({-150, -150})
        .Size({150, 150})
        .IconButton(bw::UiShape::Cross, ButtonStyle::Round);
    // Closing only tells the provider. Nothing in this listener removes the canvas or decides
    // about the reward.
    close.GetButton()->onClick.AddListener([&provider] { provider.CloseEarly(); });

    UiNode hint = backdrop.Child("Hint");
    hint.Anchors({0, 0}, {1, 0})
        .At({0, 120})
        .Size({-80, 90})
        .Label("Watch to the end to get your reward", ui::TextSize::Small, bw::Color(1, 1, 1, 0.8f));
    (void)Ink;
    return canvas;
}

void AdvertOverlay::OnFrame() {
    // Create sets both pointers after the component has been added, so until then a frame has
    // nothing to do.
    if (!_provider || !_countdown) return;
    // Rounded up, so that 4.2 seconds left shows as 5 and 0 appears only when no time is left. A
    // count below zero is shown as 0.
    const int left = static_cast<int>(std::ceil(_provider->SecondsLeft()));
    const std::string text = std::to_string(std::max(left, 0));
    // Assigned only when the number changes: 4.2 and 4.1 both give "5", so most frames leave the
    // text alone.
    if (_countdown->text != text) _countdown->text = text;
}

}  // namespace app
