/*
 * Builds the rating window over a dimmed backdrop and registers it with the screen set. The nodes
 * are created first, then handed to a preset that brings them in, and last the root, the two
 * buttons and the preset object are stored in the context, where other code can reach them.
 */
#include "app/screens/layouts/RateUsLayout.h"

#include "app/screens/PresetBuilder.h"
#include "app/screens/ScreenContext.h"
#include "app/screens/ScreenKit.h"
#include "app/screens/ScreenSet.h"
#include "package/core/OrvaneScreensName.h"

namespace app::screens {

using Packages::Scripts::Runtime::StaticFields::OrvaneScreensName;
using ui::ButtonStyle;
using ui::UiNode;
namespace Palette = ui::Palette;
namespace TextSize = ui::TextSize;

void BuildRateUs(ScreenContext& context) {
    bw::SceneObject& screen = context.AddScreen(std::string(OrvaneScreensName::RateUs));

    bw::SceneObject& backdrop = ScreenKit::Backdrop(screen, Palette::Backdrop, 0.6f);
    UiNode window = ScreenKit::Window(screen, "PanelRateUsWindow", ScreenKit::Centre, {0, -20}, {840, 820});
    context.FitWindow(window);
    UiNode title =
        ScreenKit::Ribbon(window, "TextTitle", "Rate us", Palette::Accent, ScreenKit::Top, {0, 0}, 480);
    UiNode stars = ScreenKit::Place(window, "Stars", ScreenKit::Centre, {0, 190}, {760, 150});
    for (int i = 0; i < 5; ++i) {
        // The middle star, index 2, is larger and sits 10 units higher. The centres run -290,
        // -145, 0, 145 and 290, so the row is symmetrical about the window's middle.
        const float size = i == 2 ? 150.0f : 120.0f;
        ScreenKit::Place(stars, "Star" + std::to_string(i + 1), ScreenKit::Centre,
                         {-290.0f + 145.0f * static_cast<float>(i), i == 2 ? 10.0f : 0.0f}, {size, size})
            .Icon(bw::UiShape::Star, Palette::Gold)
            .Outline(Palette::Ink, 4);
    }
    UiNode text = ScreenKit::Label(window, "TextAsk", "Having fun? Five stars help us make more levels!",
                                   TextSize::Body, ScreenKit::Centre, {0, 10}, {720, 170}, Palette::Ink);
    UiNode rate = ScreenKit::ActionButton(window, "ButtonRate", "Rate", ButtonStyle::Primary,
                                          ScreenKit::Centre, {0, -170}, {600, 170}, true, bw::UiShape::Star);
    UiNode later = ScreenKit::QuietButton(window, "ButtonLater", "Not now", ScreenKit::Centre, {0, -320},
                                          Palette::InkSoft);

    PresetBuilder preset(screen, "ScreenPresetRateUs");
    // The five stars are children of one node and only that node is listed, so they slide as a
    // group. The backdrop is a separate entry from the window, so it does not travel with the
    // window's slide from 1500 units away.
    preset.Variant(true)
        .Show(backdrop)
        .SlideIn(window, 0.0f, {0, -1500})
        .Show(title, 0.1f)
        .SlideIn(stars, 0.15f, {0, 120})
        .Show(text, 0.15f)
        .SlideIn(rate, 0.2f, {0, -120})
        .Show(later, 0.8f);

    // The set receives the button components, while the local nodes are only handles used during
    // building.
    ScreenSet::RateUs& set = context.set.rateUs;
    set.root = screen;
    set.buttonRate = rate.GetButton();
    set.buttonLater = later.GetButton();
    set.preset = preset.Object();
}

}  // namespace app::screens
