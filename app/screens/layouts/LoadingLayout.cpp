/*
 * Builds the title picture and the loading bar, then ties the bar and its caption to the component
 * that moves them. BuildLoading works from back to front, since later siblings draw over earlier
 * ones: sky, hills and clouds, then the logo, then the bar. The screen's orientation changes only
 * where the logo, bar and caption stand. One preset brings everything in, and the screen set keeps
 * the root, the loading component and the preset for later use.
 */
#include "app/screens/layouts/LoadingLayout.h"

#include "app/screens/PresetBuilder.h"
#include "app/screens/ScreenAnimations.h"
#include "app/screens/ScreenColours.h"
#include "app/screens/ScreenContext.h"
#include "app/screens/ScreenKit.h"
#include "app/screens/ScreenSet.h"
#include "art/icons/Icons.h"
#include "package/core/OrvaneScreensName.h"
#include "package/screens/FakeLoading.h"
#include "platform/animation/AnimationController.h"
#include "platform/ui/Slider.h"

namespace app::screens {

using Packages::Scripts::Runtime::StaticFields::OrvaneScreensName;
using ui::UiNode;
namespace Palette = ui::Palette;
namespace TextSize = ui::TextSize;
namespace LoadingScreen = Packages::Scripts::Runtime::Screens::LoadingScreen;

void BuildLoading(ScreenContext& context) {
    bw::SceneObject& screen = context.AddScreen(std::string(OrvaneScreensName::Loading));

    UiNode background = ScreenKit::Background(screen, "Background", Palette::Sky);
    // A meadow under the sky: two hills and a few clouds.
    ScreenKit::Place(background, "HillBack", ScreenKit::Bottom, {-380, 520}, {1800, 1800})
        .Image(bw::Color::Hex(0x95DDA0), bw::UiShape::Circle);
    // Made after the back hill so that it draws over it.
    ScreenKit::Place(background, "HillFront", ScreenKit::Bottom, {420, 380}, {2000, 2000})
        .Image(bw::Color::Hex(0x7BD389), bw::UiShape::Circle);
    const bw::Vec2 clouds[] = {{-300, 760}, {330, 620}, {380, 150}};
    // The bound must match the length of the clouds array; the objects are named Cloud1 to Cloud3.
    for (int i = 0; i < 3; ++i) {
        UiNode cloud = ScreenKit::Place(background, "Cloud" + std::to_string(i + 1), ScreenKit::Centre,
                                        clouds[i], {260, 90});
        cloud.Image(bw::Color::White(), bw::UiShape::Rounded64);
        // The puff reaches 85 units above the cloud's centre (30 + 110 / 2) while the body reaches
        // 45, so a bump of 40 shows on top.
        ScreenKit::Place(cloud, "Puff", ScreenKit::Centre, {-30, 30}, {130, 110})
            .Image(bw::Color::White(), bw::UiShape::Circle);
    }

    // On its side the logo hangs from the top and the bar sits lower.
    const bool wide = context.landscape;
    UiNode logo = wide ? ScreenKit::Place(screen, "Logo", ScreenKit::Top, {0, -330}, {940, 560})
                       : ScreenKit::Place(screen, "Logo", ScreenKit::Centre, {0, 330}, {940, 560});
    UiNode rays = ScreenKit::Place(logo, "Rays", ScreenKit::Centre, {0, 120}, {700, 700});
    rays.Icon(bw::UiShape::Glow, Palette::Paper.WithAlpha(0.8f));
    // The controller sits on the gem alone, so the rays behind it and the title keep still while
    // it pulses.
    ScreenKit::Place(logo, "Gem", ScreenKit::Centre, {0, 150}, {240, 240})
        .Icon(art::Icons::Gem())
        .Object()
        .AddComponent<bw::AnimationController>()
        .SetController(ScreenAnimations::Pulse(0.08f, 1.4f));
    ScreenKit::Heading(logo, "Title", "BREEZEWAY", 132, ScreenKit::Centre, {0, -60}, {940, 190},
                       Palette::Gold);
    ScreenKit::Place(logo, "Tagline", ScreenKit::Centre, {0, -170}, {800, 70})
        .Label("Eat, fly, win!", TextSize::Body, Palette::Paper)
        .Outline(Palette::Ink, 3);

    UiNode bar =
        ScreenKit::Place(screen, "LoadingBar", ScreenKit::Bottom, {0, wide ? 230.0f : 420.0f}, {720, 64});
    bar.Image(Colours::Track, bw::UiShape::Rounded32).Outline(Palette::Paper, 4);
    UiNode area = UiNode::Stretch(bar, "FillArea");
    // An inset of 8 leaves 704 by 48 of the 720 by 64 bar for the fill, so the track stays visible
    // as a rim.
    area.Fill(8);
    UiNode fill = UiNode::Stretch(area, "Fill");
    fill.Image(Palette::Gold, bw::UiShape::Rounded32);
    auto& slider = bar.Object().AddComponent<bw::Slider>();
    slider.fillRect = fill.Rect();
    slider.interactable = false;
    slider.transition = bw::Selectable::Transition::None;
    UiNode caption = ScreenKit::Heading(screen, "LoadingText", "Loading", TextSize::Body, ScreenKit::Bottom,
                                        {0, wide ? 130.0f : 320.0f}, {720, 80});

    // The component needs both the slider and the caption's text, so it is set up after them. With
    // randomizing on, 1.6 is not an exact duration to rely on.
    auto& loading = screen.AddComponent<LoadingScreen::FakeLoading>();
    loading.SetProgressBar(&slider);
    loading.SetProgressText(caption.GetText());
    loading.SetLoadingTime(1.6f);
    loading.SetRandomizeTime(true);

    PresetBuilder preset(screen, "ScreenPresetLoading");
    // Every piece is named here, so no HideRest is needed. The logo carries its rays, gem, title
    // and tagline along as children; a new top-level element would need its own entry.
    preset.Variant(true)
        .Show(background)
        .SlideIn(logo, 0.05f, {0, 300})
        .SlideIn(bar, 0.1f, {0, -500})
        .SlideIn(caption, 0.15f, {0, -500});

    ScreenSet::Loading& set = context.set.loading;
    set.root = screen;
    set.loading = loading;
    set.preset = preset.Object();
}

}  // namespace app::screens
