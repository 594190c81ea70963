#include "app/screens/layouts/FinalScreenLayout.h"

#include "app/screens/PresetBuilder.h"
#include "app/screens/ScreenColours.h"
#include "app/screens/ScreenContext.h"
#include "app/screens/ScreenKit.h"
#include "app/screens/ScreenSet.h"
#include "package/core/OrvaneScreensName.h"
#include "platform/ui/Image.h"

namespace app::screens {

using Packages::Scripts::Runtime::StaticFields::OrvaneScreensName;
using ui::ButtonStyle;
using ui::UiNode;
namespace Palette = ui::Palette;
namespace TextSize = ui::TextSize;
namespace FinalScreen = Packages::Scripts::Runtime::Screens::FinalScreen;
namespace ChestBox = Packages::Scripts::Runtime::Screens::ChestBox;

namespace {

UiNode LevelCompleted(bw::SceneObject& screen) {
    UiNode heading = ScreenKit::Place(screen, "LevelCompleted", ScreenKit::Top, {0, -360}, {900, 340});
    ScreenKit::Place(heading, "Glow", ScreenKit::Centre, {0, 60}, {620, 420})
        .Icon(bw::UiShape::Glow, Palette::Gold.WithAlpha(0.6f));
    ScreenKit::Place(heading, "StarLeft", ScreenKit::Centre, {-190, 70}, {150, 150})
        .Icon(bw::UiShape::Star, Palette::Gold)
        .Outline(Palette::Ink, 4)
        .Object()
        .Node()
        .SetLocalEulerAngles({0, 0, 14});
    ScreenKit::Place(heading, "StarRight", ScreenKit::Centre, {190, 70}, {150, 150})
        .Icon(bw::UiShape::Star, Palette::Gold)
        .Outline(Palette::Ink, 4)
        .Object()
        .Node()
        .SetLocalEulerAngles({0, 0, -14});
    ScreenKit::Place(heading, "StarMiddle", ScreenKit::Centre, {0, 110}, {200, 200})
        .Icon(bw::UiShape::Star, Palette::Gold)
        .Outline(Palette::Ink, 5);
    ScreenKit::Ribbon(heading, "Banner", "Level complete!", Palette::Primary, ScreenKit::Centre, {0, -90},
                      760);
    return heading;
}

// The reward block: a gem and the amount. The package counts the amount in the direct child
// "TextDiamondsNumber", the first text of the block.
UiNode DiamondResult(bw::SceneObject& screen) {
    UiNode result = ScreenKit::Place(screen, "DiamondResult", ScreenKit::Centre, {0, 210}, {560, 170});
    result.Image(Colours::Pill, bw::UiShape::Rounded64).Outline(bw::Color(1, 1, 1, 0.4f), 4);
    ScreenKit::Place(result, "Gem", {0, 0.5f}, {95, 0}, {150, 150}).Icon(bw::UiShape::Gem);
    UiNode amount = ScreenKit::Place(result, "TextDiamondsNumber", ScreenKit::Centre, {60, 0}, {360, 150});
    amount.Label("+50", TextSize::Title, Palette::Paper).Outline(Palette::Ink, 4);
    return result;
}

struct ProgressPanel {
    UiNode panel;
    ChestBox::ChestBoxProgressPanelReferenceHolderMono* holder;
};

ProgressPanel ChestProgress(bw::SceneObject& screen) {
    UiNode panel = ScreenKit::Window(screen, "PanelChestBoxProgress", ScreenKit::Centre, {0, 10}, {760, 150});
    ScreenKit::Place(panel, "Chest", {0, 0.5f}, {90, 8}, {150, 150}).Icon(bw::UiShape::Chest);
    UiNode track = ScreenKit::Place(panel, "Bar", ScreenKit::Centre, {70, 0}, {500, 62});
    track.Image(Colours::Track, bw::UiShape::Rounded32).Outline(bw::Color(0, 0, 0, 0.15f), 2);
    UiNode fill = UiNode::Stretch(track, "Fill");
    fill.Fill(7).Image(Palette::Primary, bw::UiShape::Rect);
    bw::Image& fillImage = *fill.GetImage();
    fillImage.type = bw::Image::Type::Filled;
    fillImage.fillMethod = bw::Image::FillMethod::Horizontal;
    fillImage.fillOrigin = bw::Image::Left;
    fillImage.fillAmount = 0.0f;
    UiNode text = UiNode::Stretch(track, "TextProgress");
    text.Label("0%", TextSize::Body, Palette::Paper).Outline(Palette::Ink, 3);

    auto& holder = panel.Object().AddComponent<ChestBox::ChestBoxProgressPanelReferenceHolderMono>();
    holder.textProgress = text.GetText();
    holder.fillSprite = fill.GetImage();
    holder.fillingSpeed = 0.01f;
    holder.setFinalValueTime = 0.2f;
    holder.timeBeforeChestBox = 1.0f;
    holder.fullVolume = 100.0f;
    return {panel, &holder};
}

}  // namespace

void BuildFinalScreen(ScreenContext& context) {
    bw::SceneObject& screen = context.AddScreen(std::string(OrvaneScreensName::Final));
    auto& holder = screen.AddComponent<FinalScreen::FinalScreenReferenceHolderMono>();

    bw::SceneObject& backdrop = ScreenKit::Backdrop(screen, Palette::Backdrop, 0.65f);
    UiNode heading = LevelCompleted(screen);
    UiNode result = DiamondResult(screen);
    ProgressPanel progress = ChestProgress(screen);

    // The multiplier's caption is completed by the screen: "Get" becomes "Get x3".
    UiNode getX = ScreenKit::ActionButton(screen, "ButtonGetX", "Get", ButtonStyle::Accent, ScreenKit::Centre,
                                          {0, -220}, {620, 180}, true, bw::UiShape::Gem, "Get x10");
    ScreenKit::AdBadge(getX);
    UiNode next = ScreenKit::ActionButton(screen, "ButtonNextLevel", "Next", ButtonStyle::Primary,
                                          ScreenKit::Centre, {0, -220}, {620, 180}, true, bw::UiShape::Play);
    UiNode noThanks =
        ScreenKit::QuietButton(screen, "ButtonNoThanks", "No thanks", ScreenKit::Centre, {0, -400});
    UiNode restart = ScreenKit::RoundButton(screen, "ButtonRestart", bw::UiShape::Count, ButtonStyle::Round,
                                            ScreenKit::Bottom, {0, 190}, 120);
    ScreenKit::RestartSign(restart, Palette::Ink);
    // Replaying keeps the won reward; the button says what it does.
    ScreenKit::Label(restart, "Text", "Replay", TextSize::Small, ScreenKit::Bottom, {0, -40}, {260, 56},
                     Palette::Paper)
        .Outline(Palette::Ink, 3);

    std::vector<bw::SceneObject*> elements{
        &backdrop,      &heading.Object(), &result.Object(),   &progress.panel.Object(),
        &getX.Object(), &next.Object(),    &noThanks.Object(), &restart.Object()};

    // The first layout: with an advert ready the multiplier leads and "no thanks" comes late;
    // without one the next button takes its place.
    PresetBuilder main(screen, "ScreenPresetFinalMain");
    auto fillMain = [&](PresetVariant variant, bool adsReady) {
        variant.Show(backdrop)
            .SlideIn(heading, 0.05f, {0, 700})
            .SlideIn(result, 0.15f, {-900, 0})
            .SlideIn(progress.panel, 0.2f, {900, 0})
            .SlideIn(restart, 0.3f, {0, -400})
            .SlideIn(*context.diamondPanel, 0.05f, {420, 0});
        if (adsReady) {
            variant.SlideIn(getX, 0.25f, {0, -900}).Show(noThanks, 1.2f);
        } else {
            variant.SlideIn(next, 0.25f, {0, -900});
        }
        variant.HideRest(elements);
    };
    fillMain(main.Variant(true), true);
    fillMain(main.Variant(false), false);

    PresetBuilder rewarded(screen, "ScreenPresetFinalRewardedShown");
    rewarded.Variant(true)
        .Show(backdrop)
        .Show(heading)
        .Show(result)
        .Show(progress.panel)
        .Show(restart)
        .SlideIn(next, 0.1f, {0, -600})
        .HideRest(elements);

    PresetBuilder nextClicked(screen, "ScreenPresetFinalNextClicked");
    nextClicked.Variant(true)
        .Show(backdrop)
        .Show(heading)
        .Show(result)
        .Show(progress.panel)
        .HideRest(elements);

    holder.darkBackground = backdrop;
    holder.diamondResult = result.Object();
    holder.levelCompleted = heading.Object();
    holder.buttonNoThanks = noThanks.Object();
    holder.buttonGetX = getX.Object();
    holder.buttonNextLevel = next.Object();
    holder.buttonRestart = restart.Object();
    holder.panelChestBoxProgress = progress.panel.Object();
    holder.screenPresetFinalMain = main.Object();
    holder.screenPresetFinalRewardedShown = rewarded.Object();
    holder.screenPresetFinalNextClicked = nextClicked.Object();

    ScreenSet::Final& set = context.set.finish;
    set.root = screen;
    set.holder = holder;
    set.chestProgress = *progress.holder;
}

}  // namespace app::screens
