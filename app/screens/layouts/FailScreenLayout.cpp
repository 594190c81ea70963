/*
 * Builds the level-failed screen: a dimmed backdrop, a picture group with heart, cross, banner and
 * hint, and a button stretched over the whole screen. One preset brings the three parts in, and
 * the reference holder and context.set.fail receive the finished objects. Only the picture and the
 * height of the caption depend on the orientation.
 */
#include "app/screens/layouts/FailScreenLayout.h"

#include "app/screens/PresetBuilder.h"
#include "app/screens/ScreenAnimations.h"
#include "app/screens/ScreenContext.h"
#include "app/screens/ScreenKit.h"
#include "app/screens/ScreenSet.h"
#include "package/core/OrvaneScreensName.h"
#include "package/screens/FailScreenReferenceHolderMono.h"
#include "platform/animation/AnimationController.h"

namespace app::screens {

using Packages::Scripts::Runtime::StaticFields::OrvaneScreensName;
using ui::ButtonStyle;
using ui::UiNode;
namespace Palette = ui::Palette;
namespace TextSize = ui::TextSize;
namespace FailScreen = Packages::Scripts::Runtime::Screens::FailScreen;

void BuildFailScreen(ScreenContext& context) {
    bw::SceneObject& screen = context.AddScreen(std::string(OrvaneScreensName::Fail));
    auto& holder = screen.AddComponent<FailScreen::FailScreenReferenceHolderMono>();

    bw::SceneObject& backdrop = ScreenKit::Backdrop(screen, Palette::Backdrop, 0.65f);

    // On its side the picture hangs from the top, a little smaller, above the caption.
    const bool wide = context.landscape;
    UiNode failed =
        wide ? ScreenKit::Place(screen, "ImageLevelFailed", ScreenKit::Top, {0, -360}, {860, 620})
             : ScreenKit::Place(screen, "ImageLevelFailed", ScreenKit::Centre, {0, 180}, {860, 620});
    // Scaling the group takes its children along: the 860 by 620 box becomes about 671 by 484,
    // with no separate offsets for the wide form.
    if (wide) failed.Object().Node().SetLocalScale({0.78f, 0.78f, 1.0f});
    ScreenKit::Place(failed, "Glow", ScreenKit::Centre, {0, 110}, {560, 560})
        .Icon(bw::UiShape::Glow, Palette::Danger.WithAlpha(0.55f));
    ScreenKit::Place(failed, "Heart", ScreenKit::Centre, {0, 110}, {300, 300})
        .Icon(bw::UiShape::Heart, Palette::Muted)
        .Outline(Palette::Ink, 5);
    // The disc and the sign are siblings with the same offset {105, 10}; move both together or the
    // cross leaves its disc.
    ScreenKit::Place(failed, "Cross", ScreenKit::Centre, {105, 10}, {130, 130})
        .Image(Palette::Danger, bw::UiShape::Circle)
        .Outline(Palette::Paper, 6);
    ScreenKit::Place(failed, "CrossSign", ScreenKit::Centre, {105, 10}, {70, 70}).Icon(bw::UiShape::Cross);
    ScreenKit::Ribbon(failed, "Banner", "Level failed", Palette::Danger, ScreenKit::Bottom, {0, 90}, 700);
    ScreenKit::Place(failed, "Hint", ScreenKit::Bottom, {0, -40}, {860, 80})
        .Label("Eat more to fly further!", TextSize::Body, Palette::Paper)
        .Outline(Palette::Ink, 3);

    // The whole screen is the button; its caption sits low, where a thumb rests.
    UiNode tap = UiNode::Stretch(screen, "TapToContinueButton");
    tap.Button("", ButtonStyle::Ghost);
    UiNode caption = ScreenKit::Heading(tap, "Text", "Tap to continue", TextSize::Button, ScreenKit::Bottom,
                                        {0, wide ? 140.0f : 360.0f}, {900, 110});
    // The pulse runs on the caption while the preset slides its parent, so the two motions do not
    // act on the same object.
    caption.Object().AddComponent<bw::AnimationController>().SetController(
        ScreenAnimations::Pulse(0.08f, 1.0f));

    PresetBuilder preset(screen, "ScreenPresetFinal");
    // The tap button comes in at 0.6, well after the picture at 0.05, and carries its caption with
    // it. The variant names all three parts of the screen, so nothing is left to hide.
    preset.Variant(true).Show(backdrop).SlideIn(failed, 0.05f, {0, 900}).SlideIn(tap, 0.6f, {0, -400});

    holder.darkBackground = backdrop;
    holder.imageLevelFailed = failed.Object();
    holder.tapToContinueButton = tap.Object();
    holder.screenPresetFinal = preset.Object();

    context.set.fail.root = screen;
    context.set.fail.holder = holder;
}

}  // namespace app::screens
