/*
 * Builds the level-complete screen: the heading with stars and place badge, the gem reward, the
 * chest progress bar and the buttons. The helpers each create one block and return handles to it;
 * the main function places the blocks by orientation and describes three presets over the same
 * list of elements. Which buttons are seen is decided by the presets alone, since two of the
 * buttons share one place. At the end the objects go to the reference holder and to
 * context.set.finish.
 */
#include "app/screens/layouts/FinalScreenLayout.h"

#include "app/screens/PresetBuilder.h"
#include "app/screens/ScreenColours.h"
#include "app/screens/ScreenContext.h"
#include "app/screens/ScreenKit.h"
#include "app/screens/ScreenSet.h"
#include "app/screens/layouts/PlaceBadge.h"
#include "art/icons/Icons.h"
#include "package/chest_box/ChestBoxProgressPanelReferenceHolderMono.h"
#include "package/core/OrvaneScreensName.h"
#include "package/screens/FinalScreenReferenceHolderMono.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace app::screens {

using Packages::Scripts::Runtime::StaticFields::OrvaneScreensName;
using ui::ButtonStyle;
using ui::UiNode;
namespace Palette = ui::Palette;
namespace TextSize = ui::TextSize;
namespace FinalScreen = Packages::Scripts::Runtime::Screens::FinalScreen;
namespace ChestBox = Packages::Scripts::Runtime::Screens::ChestBox;

namespace {

// The heading: three stars over the banner, and the player's place beside them (PlaceBadge
// lights the stars the place earns).
UiNode LevelCompleted(bw::SceneObject& screen, bw::Vec2 anchor, bw::Vec2 position) {
    UiNode heading = ScreenKit::Place(screen, "LevelCompleted", anchor, position, {900, 340});
    ScreenKit::Place(heading, "Glow", ScreenKit::Centre, {0, 60}, {620, 420})
        .Icon(bw::UiShape::Glow, Palette::Gold.WithAlpha(0.6f));
    // The side stars mirror each other: x of -190 and 190, turned by 14 and -14 degrees. Change
    // them as a pair to keep the heading symmetrical.
    UiNode left = ScreenKit::Place(heading, "StarLeft", ScreenKit::Centre, {-190, 70}, {150, 150});
    left.Icon(bw::UiShape::Star, Palette::Gold)
        .Outline(Palette::Ink, 4)
        .Object()
        .Node()
        .SetLocalEulerAngles({0, 0, 14});
    UiNode right = ScreenKit::Place(heading, "StarRight", ScreenKit::Centre, {190, 70}, {150, 150});
    right.Icon(bw::UiShape::Star, Palette::Gold)
        .Outline(Palette::Ink, 4)
        .Object()
        .Node()
        .SetLocalEulerAngles({0, 0, -14});
    UiNode middle = ScreenKit::Place(heading, "StarMiddle", ScreenKit::Centre, {0, 110}, {200, 200});
    middle.Icon(bw::UiShape::Star, Palette::Gold).Outline(Palette::Ink, 5);
    ScreenKit::Ribbon(heading, "Banner", "Level complete!", Palette::Primary, ScreenKit::Centre, {0, -90},
                      760);

    UiNode badge = ScreenKit::Place(heading, "Place", ScreenKit::Centre, {360, 90}, {150, 150});
    badge.Image(Palette::Gold, bw::UiShape::Circle)
        .Outline(Palette::Paper, 6)
        .Shadow(bw::Color(0, 0, 0, 0.3f), {0, -8});
    UiNode placeText = ScreenKit::Label(badge, "Text", "1st", TextSize::Heading - 8, ScreenKit::Centre,
                                        {0, 0}, {130, 100}, Palette::Ink);
    badge.Object().Node().SetLocalEulerAngles({0, 0, -10});
    // The badge starts hidden, and its "1st" is only a starting text.
    badge.Active(false);

    auto& place = heading.Object().AddComponent<PlaceBadge>();
    place.badge = badge.Object();
    place.badgeImage = badge.GetImage();
    place.text = placeText.GetText();
    // The middle star is listed first, then left and right, so the index does not follow the order
    // on the screen. Reordering this list changes which star each index stands for.
    place.stars = {middle.GetImage(), left.GetImage(), right.GetImage()};
    place.lit = Palette::Gold;
    // Gold, silver and bronze, then a plain badge.
    place.medals = {Palette::Gold, bw::Color::Hex(0xD5DBE6), bw::Color::Hex(0xE0A070), Palette::Muted};
    return heading;
}

// The reward block: a gem and the amount. The package counts the amount in the direct child
// "TextDiamondsNumber", the first text of the block.
UiNode DiamondResult(bw::SceneObject& screen, bw::Vec2 anchor, bw::Vec2 position) {
    UiNode result = ScreenKit::Place(screen, "DiamondResult", anchor, position, {560, 170});
    result.Image(Colours::Pill, bw::UiShape::Rounded64).Outline(bw::Color(1, 1, 1, 0.4f), 4);
    ScreenKit::Place(result, "Gem", {0, 0.5f}, {95, 0}, {150, 150}).Icon(art::Icons::Gem());
    UiNode amount = ScreenKit::Place(result, "TextDiamondsNumber", ScreenKit::Centre, {60, 0}, {360, 150});
    amount.Label("+50", TextSize::Title, Palette::Paper).Outline(Palette::Ink, 4);
    return result;
}

// Carries the panel's node for placing and presets together with the holder component for the
// screen set. The pointer does not own the holder, which belongs to the panel's object.
struct ProgressPanel {
    UiNode panel;
    ChestBox::ChestBoxProgressPanelReferenceHolderMono* holder;
};

// Makes the window with the chest picture, the track, the fill and the percent text, then hands
// the text and the fill to the holder, which gets them as the parts to update.
ProgressPanel ChestProgress(bw::SceneObject& screen, bw::Vec2 anchor, bw::Vec2 position) {
    UiNode panel = ScreenKit::Window(screen, "PanelChestBoxProgress", anchor, position, {760, 150});
    ScreenKit::Place(panel, "Chest", {0, 0.5f}, {90, 8}, {150, 150}).Icon(art::Icons::Chest());
    UiNode track = ScreenKit::Place(panel, "Bar", ScreenKit::Centre, {70, 0}, {500, 62});
    track.Image(Colours::Track, bw::UiShape::Rounded32).Outline(bw::Color(0, 0, 0, 0.15f), 2);
    UiNode fill = UiNode::Stretch(track, "Fill");
    fill.Fill(7).Image(Palette::Primary, bw::UiShape::Rect);
    // The Image call above comes first, because the image it sets up is dereferenced here.
    bw::Image& fillImage = *fill.GetImage();
    fillImage.type = bw::Image::Type::Filled;
    fillImage.fillMethod = bw::Image::FillMethod::Horizontal;
    fillImage.fillOrigin = bw::Image::Left;
    // Filled horizontally from the left, an amount of 0.25 shows the left quarter of the bar. The
    // start at zero agrees with the "0%" text below.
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

// Handles to the buttons and the replay caption, so that the presets and the holder can name them
// after they are built.
struct FinalButtons {
    UiNode getX;
    UiNode next;
    UiNode noThanks;
    UiNode restart;
    UiNode replay;
};

// The buttons under the reward: the multiplier for an advert or the next level in one place,
// "no thanks" under them, and replaying. The multiplier's caption is completed by the screen:
// "Get" becomes "Get x3".
FinalButtons FinalScreenButtons(bw::SceneObject& screen, bool wide) {
    // The multiplier and the next button both use this anchor and offset and the same size, so a
    // preset must show only one of the two.
    const bw::Vec2 mainAnchor = wide ? ScreenKit::Bottom : ScreenKit::Centre;
    const bw::Vec2 mainPlace = wide ? bw::Vec2{-150, 140} : bw::Vec2{0, -220};
    UiNode getX = ScreenKit::ActionButton(screen, "ButtonGetX", "Get", ButtonStyle::Accent, mainAnchor,
                                          mainPlace, {620, 180}, true, art::Icons::Gem(), "Get x10");
    ScreenKit::AdBadge(getX);
    UiNode next = ScreenKit::ActionButton(screen, "ButtonNextLevel", "Next", ButtonStyle::Primary, mainAnchor,
                                          mainPlace, {620, 180}, true, bw::UiShape::Play);
    UiNode noThanks =
        wide ? ScreenKit::QuietButton(screen, "ButtonNoThanks", "No thanks", ScreenKit::Bottom, {400, 140})
             : ScreenKit::QuietButton(screen, "ButtonNoThanks", "No thanks", ScreenKit::Centre, {0, -400});
    // Wide, the button row is spread by x: restart at -590, the main button at -150 and "no
    // thanks" at 400, all 140 up. The main button is 620 wide and reaches from -460 to 160, clear
    // of both neighbours.
    UiNode restart =
        ScreenKit::RoundButton(screen, "ButtonRestart", std::nullopt, ButtonStyle::Round, ScreenKit::Bottom,
                               wide ? bw::Vec2{-590, 140} : bw::Vec2{0, 190}, 120);
    ScreenKit::RestartSign(restart, Palette::Ink);
    // Replaying keeps the won reward; the caption under the button says what it does.
    UiNode replay = ScreenKit::Label(screen, "TextReplay", "Replay", TextSize::Small, ScreenKit::Bottom,
                                     wide ? bw::Vec2{-590, 52} : bw::Vec2{0, 102}, {260, 56}, Palette::Paper);
    // The caption is a child of the screen, not of the restart button, so it does not follow the
    // button by itself; presets have to name both.
    replay.Outline(Palette::Ink, 3);
    return {getX, next, noThanks, restart, replay};
}

}  // namespace

// The blocks are built first, because the presets refer to them; the presets come next, because
// the holder takes their objects at the end.
void BuildFinalScreen(ScreenContext& context) {
    bw::SceneObject& screen = context.AddScreen(std::string(OrvaneScreensName::Final));
    auto& holder = screen.AddComponent<FinalScreen::FinalScreenReferenceHolderMono>();

    bw::SceneObject& backdrop = ScreenKit::Backdrop(screen, Palette::Backdrop, 0.65f);
    // Upright: one column from the stars down to the buttons. On its side: the heading on
    // top, the reward beside the chest progress, and the buttons in one row along the bottom.
    const bool wide = context.landscape;
    UiNode heading = wide ? LevelCompleted(screen, ScreenKit::Top, {0, -320})
                          : LevelCompleted(screen, ScreenKit::Top, {0, -360});
    // The middle row halfway between the banner (495 from the top) and the buttons (230 up).
    const float row = -0.5f * (495.0f + context.room.y - 230.0f);
    // With a room 1080 high the row is -0.5 * (495 + 1080 - 230) = -672.5, midway between 495 and
    // 850 from the top. The 230 is the main button's offset of 140 plus half its height of 180, so
    // it has to change with them. Upright the value is not used.
    UiNode result = wide ? DiamondResult(screen, ScreenKit::Top, {-360, row})
                         : DiamondResult(screen, ScreenKit::Centre, {0, 210});
    // In the wide row the centres are 690 apart and the half widths are 280 and 380, which leaves
    // 30 between the reward and the chest progress.
    ProgressPanel progress = wide ? ChestProgress(screen, ScreenKit::Top, {330, row})
                                  : ChestProgress(screen, ScreenKit::Centre, {0, 10});

    const FinalButtons buttons = FinalScreenButtons(screen, wide);

    // Everything this screen's presets may show or hide. A new element has to be added here, or a
    // preset that does not name it will not hide it. The diamond panel comes from the context and
    // is left out.
    std::vector<bw::SceneObject*> elements{&backdrop,
                                           &heading.Object(),
                                           &result.Object(),
                                           &progress.panel.Object(),
                                           &buttons.getX.Object(),
                                           &buttons.next.Object(),
                                           &buttons.noThanks.Object(),
                                           &buttons.restart.Object(),
                                           &buttons.replay.Object()};

    // The first layout: with an advert ready the multiplier leads and "no thanks" comes late;
    // without one the next button takes its place.
    PresetBuilder main(screen, "ScreenPresetFinalMain");
    // Fills one variant of the main preset. The shared parts come in the same way in both, so only
    // the choice of buttons depends on adsReady.
    auto fillMain = [&](PresetVariant variant, bool adsReady) {
        variant.Show(backdrop)
            .SlideIn(heading, 0.05f, {0, 700})
            .SlideIn(result, 0.15f, {-900, 0})
            .SlideIn(progress.panel, 0.2f, {900, 0})
            .SlideIn(buttons.restart, 0.3f, {0, -400})
            .SlideIn(buttons.replay, 0.3f, {0, -400})
            .SlideIn(*context.diamondPanel, 0.05f, {420, 0});
        // The "no thanks" button appears at 1.2, long after the multiplier at 0.25. In this branch
        // the next button is left for HideRest; in the other one the multiplier and "no thanks"
        // are.
        if (adsReady) {
            variant.SlideIn(buttons.getX, 0.25f, {0, -900}).Show(buttons.noThanks, 1.2f);
        } else {
            variant.SlideIn(buttons.next, 0.25f, {0, -900});
        }
        variant.HideRest(elements);
    };
    // The flag that selects the variant and the flag that fills it have to agree, otherwise the
    // advert button would turn up in the layout for no advert.
    fillMain(main.Variant(true), true);
    fillMain(main.Variant(false), false);

    // For the time after the advert: the blocks already on the screen are shown in place without
    // sliding in again, and only the next button moves in. The multiplier and "no thanks" are not
    // named, so they fall to HideRest.
    PresetBuilder rewarded(screen, "ScreenPresetFinalRewardedShown");
    rewarded.Variant(true)
        .Show(backdrop)
        .Show(heading)
        .Show(result)
        .Show(progress.panel)
        .Show(buttons.restart)
        .Show(buttons.replay)
        .SlideIn(buttons.next, 0.1f, {0, -600})
        .HideRest(elements);

    // Once next is clicked the results stay, while all four buttons and the replay caption fall to
    // HideRest, so none of them is left to press.
    PresetBuilder nextClicked(screen, "ScreenPresetFinalNextClicked");
    nextClicked.Variant(true)
        .Show(backdrop)
        .Show(heading)
        .Show(result)
        .Show(progress.panel)
        .HideRest(elements);

    // The holder gets scene objects rather than UiNode handles. The replay caption is not among
    // them; it is reached through the presets only.
    holder.darkBackground = backdrop;
    holder.diamondResult = result.Object();
    holder.levelCompleted = heading.Object();
    holder.buttonNoThanks = buttons.noThanks.Object();
    holder.buttonGetX = buttons.getX.Object();
    holder.buttonNextLevel = buttons.next.Object();
    holder.buttonRestart = buttons.restart.Object();
    holder.panelChestBoxProgress = progress.panel.Object();
    holder.screenPresetFinalMain = main.Object();
    holder.screenPresetFinalRewardedShown = rewarded.Object();
    holder.screenPresetFinalNextClicked = nextClicked.Object();

    ScreenSet::Final& set = context.set.finish;
    set.root = screen;
    set.holder = holder;
    // The set refers to the chest progress holder directly, so its users need not search the panel
    // for it.
    set.chestProgress = *progress.holder;
}

}  // namespace app::screens
