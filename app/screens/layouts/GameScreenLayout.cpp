/*
 * Builds the controls shown during a race, two arrangements of them, and the links through which
 * other code reaches them. BuildGameScreen places the buttons and the bar, describes one
 * arrangement for when an advert is ready and one for when none is, then hands the finished
 * objects to the reference holder and the shared screen set. The level label and the diamond panel
 * come from the context, so they must exist before this runs.
 */
#include "app/screens/layouts/GameScreenLayout.h"

#include "app/screens/PresetBuilder.h"
#include "app/screens/ScreenColours.h"
#include "app/screens/ScreenContext.h"
#include "app/screens/ScreenKit.h"
#include "app/screens/ScreenSet.h"
#include "package/core/OrvaneScreensName.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

namespace app::screens {

using Packages::Scripts::Runtime::StaticFields::OrvaneScreensName;
using ui::ButtonStyle;
using ui::UiNode;
namespace Palette = ui::Palette;
namespace TextSize = ui::TextSize;
namespace GameScreen = Packages::Scripts::Runtime::Screens::GameScreen;

namespace {

// The bar, its first segment and the progress component's maximum width share this number, so the
// segments cannot outgrow the bar.
constexpr float BarWidth = 440.0f;

// The bar's first segment: a slider whose fill grows inside a rounded track. The bar copies
// it for every further segment; the track's inset leaves a gap between segments.
bw::Slider& BuildSegment(bw::SceneObject& bar) {
    UiNode segment = ScreenKit::Place(bar, "Segment", ScreenKit::Centre, {0, 0}, {BarWidth, 40});
    UiNode track = UiNode::Stretch(segment, "Track");
    // Taking 5 units off each side leaves 430 of the 440 visible, so two neighbouring segments
    // show a gap of 10.
    track.Rect().SetOffsetMin({5, 0});
    track.Rect().SetOffsetMax({-5, 0});
    track.Image(Colours::Track, bw::UiShape::Rounded16).Outline(bw::Color(1, 1, 1, 0.55f), 3);
    UiNode area = UiNode::Stretch(track, "FillArea");
    area.Fill(5);
    UiNode fill = UiNode::Stretch(area, "Fill");
    fill.Image(Palette::Primary, bw::UiShape::Rounded16);
    auto& slider = segment.Object().AddComponent<bw::Slider>();
    slider.fillRect = fill.Rect();
    // The slider only displays progress: it takes no input, has no state tint, and its starting
    // zero raises no change event.
    slider.interactable = false;
    slider.transition = bw::Selectable::Transition::None;
    slider.SetValueWithoutNotify(0.0f);
    return slider;
}

}  // namespace

void BuildGameScreen(ScreenContext& context) {
    bw::SceneObject& screen = context.AddScreen(std::string(OrvaneScreensName::GameScreen));
    auto& holder = screen.AddComponent<GameScreen::GameScreenReferenceHolderMono>();

    UiNode pause = ScreenKit::RoundButton(screen, "ButtonPause", std::nullopt, ButtonStyle::Round,
                                          ScreenKit::TopLeft, {100, -95}, 116);
    ScreenKit::PauseSign(pause, Palette::Ink);
    UiNode restart = ScreenKit::RoundButton(screen, "ButtonRestart", std::nullopt, ButtonStyle::Round,
                                            ScreenKit::TopLeft, {236, -95}, 116);
    ScreenKit::RestartSign(restart, Palette::Ink);

    UiNode skip =
        ScreenKit::ActionButton(screen, "ButtonLevelSkip", "Skip", ButtonStyle::Accent, ScreenKit::TopRight,
                                {-180, -290}, {260, 100}, true, bw::UiShape::Arrow);
    ScreenKit::AdBadge(skip);

    UiNode bar = ScreenKit::Place(screen, "ProgressBar", ScreenKit::Top, {-20, -185}, {BarWidth, 40});
    auto& progress = bar.Object().AddComponent<GameScreen::ProgressBar>();
    progress.SetMainSlider(&BuildSegment(bar));
    progress.SetMaxWidth(BarWidth);
    UiNode flag = ScreenKit::Place(bar, "Finish", ScreenKit::Right, {36, 0}, {74, 74});
    flag.Icon(bw::UiShape::Star, Palette::Gold).Outline(Palette::Ink, 3);

    std::vector<bw::SceneObject*> elements{&pause.Object(), &restart.Object(), &skip.Object(), &bar.Object()};
    PresetBuilder preset(screen, "ScreenPresetGame");
    auto fill = [&](PresetVariant variant, bool adsReady) {
        // Restart stands 136 units further right than pause, so its run is 140 units longer to
        // clear the same edge.
        variant.SlideIn(pause, 0.05f, {-260, 0})
            .SlideIn(restart, 0.1f, {-400, 0})
            .SlideIn(bar, 0.1f, {0, 260})
            .SlideIn(*context.levelText, 0.05f, {0, 300})
            .SlideIn(*context.diamondPanel, 0.05f, {420, 0});
        // Skipping a level costs an advert: without one ready the button stays away.
        if (adsReady) variant.SlideIn(skip, 0.2f, {420, 0});
        // This closes the chain because it depends on what the variant has already named: with no
        // advert ready, skip is in the list but was not slid in, so it is hidden. The level label
        // and the diamonds are not in the list, so this call leaves them alone.
        variant.HideRest(elements);
    };
    fill(preset.Variant(true), true);
    fill(preset.Variant(false), false);

    holder.buttonPause = pause.Object();
    holder.buttonRestart = restart.Object();
    holder.buttonLevelSkip = skip.Object();
    holder.screenPresetGame = preset.Object();

    ScreenSet::Game& set = context.set.game;
    set.root = screen;
    set.holder = holder;
    set.progressBar = progress;
}

}  // namespace app::screens
