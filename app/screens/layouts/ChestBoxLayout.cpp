#include "app/screens/layouts/ChestBoxLayout.h"

#include "app/screens/ChestModels.h"
#include "app/screens/PresetBuilder.h"
#include "app/screens/ScreenAnimations.h"
#include "app/screens/ScreenColours.h"
#include "app/screens/ScreenContext.h"
#include "app/screens/ScreenKit.h"
#include "app/screens/ScreenSet.h"
#include "art/icons/Icons.h"
#include "package/chest_box/ChestBoxAnimationEventsMono.h"
#include "package/chest_box/ChestBoxAnimator.h"
#include "package/chest_box/ChestBoxReferenceHolderMono.h"
#include "package/chest_box/ChestBoxSettingsMono.h"
#include "package/chest_box/ChestBoxSoundReferenceHolderMono.h"
#include "package/core/OrvaneScreensName.h"
#include "platform/animation/AnimationController.h"

namespace app::screens {

using Packages::Scripts::Runtime::StaticFields::OrvaneScreensName;
using ui::ButtonStyle;
using ui::UiNode;
namespace Palette = ui::Palette;
namespace TextSize = ui::TextSize;
namespace ChestBox = Packages::Scripts::Runtime::Screens::ChestBox;

namespace {

// The advert button's waiting sign (the package shows it while no advert is ready): a dim
// cover with a turning ring.
void LoadingSign(bw::SceneObject& button) {
    UiNode cover = UiNode::Stretch(button, "ImageAdsLoad");
    cover.Image(bw::Color(0.2f, 0.2f, 0.3f, 0.55f), bw::UiShape::Rounded64);
    UiNode ring = ScreenKit::Place(cover, "Spinner", ScreenKit::Centre, {0, 0}, {90, 90});
    ring.Icon(bw::UiShape::Ring, Palette::Paper);
    // The dot hangs from the ring's top edge as its child, so it travels round as the ring turns;
    // a plain ring alone would look still.
    ScreenKit::Place(ring, "Dot", ScreenKit::Top, {0, -8}, {26, 26})
        .Icon(bw::UiShape::Circle, Palette::Accent);
    ring.Object().AddComponent<bw::AnimationController>().SetController(ScreenAnimations::Spin(300.0f));
    cover.Active(false);
}

// The box's sounds, a clip for every one the package looks up.
ChestBox::ChestBoxSoundReferenceHolderMono& ChestBoxSounds(bw::SceneObject& screen,
                                                           const ScreenAssets& assets) {
    auto& sounds = screen.AddComponent<ChestBox::ChestBoxSoundReferenceHolderMono>();
    sounds.key = ScreenContext::Clip(assets.key, "key");
    sounds.openChest = ScreenContext::Clip(assets.chestOpen, "chest_open");
    sounds.fallChest = ScreenContext::Clip(assets.chestFall, "chest_fall");
    sounds.flash = ScreenContext::Clip(assets.flash, "flash");
    return sounds;
}

// What the box gives: its default prize and the product groups it may give instead.
ChestBox::ChestBoxSettingsMono& ChestBoxPrizes(bw::SceneObject& screen, const ScreenAssets& assets) {
    auto& settings = screen.AddComponent<ChestBox::ChestBoxSettingsMono>();
    settings.multiplierScale = 1;
    settings.defaultPrizeId = assets.chestBoxDiamondsId;
    settings.reward = assets.chestBoxDiamonds;
    settings.specifiedGroupId = {"Skins", "Blades"};
    return settings;
}

struct ChestBoxButtons {
    UiNode adsOpen;
    UiNode freeOpen;
    UiNode pickUp;
    UiNode noThanks;
};

// The choices, all in one place under the chest (right of it on its side): open it for an
// advert, open it for free, collect the prize; "no thanks" under them.
ChestBoxButtons ChestBoxChoices(bw::SceneObject& screen, bool wide) {
    const bw::Vec2 buttonAnchor = wide ? bw::Vec2{0.72f, 0.5f} : ScreenKit::Centre;
    const float buttonY = wide ? -20.0f : -360.0f;
    const float noThanksY = wide ? -200.0f : -540.0f;
    UiNode adsOpen =
        ScreenKit::ActionButton(screen, "ButtonAdsOpen", "Open", ButtonStyle::Accent, buttonAnchor,
                                {0, buttonY}, {620, 180}, true, art::Icons::Chest());
    ScreenKit::AdBadge(adsOpen);
    LoadingSign(adsOpen);
    UiNode freeOpen =
        ScreenKit::ActionButton(screen, "ButtonFreeOpen", "Open", ButtonStyle::Primary, buttonAnchor,
                                {0, buttonY}, {620, 180}, true, art::Icons::Chest());
    UiNode pickUp = ScreenKit::ActionButton(screen, "ButtonPickUp", "Collect", ButtonStyle::Primary,
                                            buttonAnchor, {0, buttonY}, {620, 180}, true, bw::UiShape::Check);
    UiNode noThanks =
        ScreenKit::QuietButton(screen, "ButtonNoThanks", "No thanks", buttonAnchor, {0, noThanksY});
    return {adsOpen, freeOpen, pickUp, noThanks};
}

}  // namespace

void BuildChestBox(ScreenContext& context) {
    bw::SceneObject& screen = context.AddScreen(std::string(OrvaneScreensName::ChestBoxScreen));
    auto& holder = screen.AddComponent<ChestBox::ChestBoxReferenceHolderMono>();
    auto& sounds = ChestBoxSounds(screen, context.assets);
    auto& settings = ChestBoxPrizes(screen, context.assets);

    UiNode background = ScreenKit::Background(screen, "Background", Colours::Night);
    // Upright the title, the chest and the buttons stand in one column; on its side the chest
    // stands on the left and the buttons on the right.
    const bool wide = context.landscape;
    const bw::Vec2 chestAnchor = wide ? bw::Vec2{0.3f, 0.5f} : ScreenKit::Centre;
    UiNode title = ScreenKit::Ribbon(screen, "PanelTitle", "Bonus chest!", Palette::Accent, ScreenKit::Top,
                                     {0, wide ? -120.0f : -300.0f}, 640);

    ScreenKit::Rays(background, "Rays", ScreenKit::Centre,
                    wide ? bw::Vec2{-0.2f * context.room.x, -70} : bw::Vec2{0, 200}, 1500,
                    Palette::Gold.WithAlpha(0.5f));
    UiNode chestPlace =
        ScreenKit::Place(screen, "ChestPlace", chestAnchor, {0, wide ? -70.0f : 150.0f}, {620, 620});
    bw::SceneObject& chest = ChestModels::Build(chestPlace, "ChestObject", bw::Color::Hex(0xB86B34));
    chest.AddComponent<bw::AnimationController>().SetController(ChestBox::MakeChestBoxAnimator());
    chest.AddComponent<ChestBox::ChestBoxAnimationEventsMono>();

    const ChestBoxButtons buttons = ChestBoxChoices(screen, wide);

    std::vector<bw::SceneObject*> elements{&background.Object(),       &title.Object(),
                                           &chestPlace.Object(),       &buttons.adsOpen.Object(),
                                           &buttons.freeOpen.Object(), &buttons.pickUp.Object(),
                                           &buttons.noThanks.Object()};
    auto closed = [&](PresetVariant variant) {
        variant.Show(background)
            .SlideIn(title, 0.05f, {0, 500})
            .SlideIn(chestPlace, 0.1f, {0, 900})
            .SlideIn(*context.diamondPanel, 0.05f, {420, 0});
        return variant;
    };

    // Closed: open it for an advert (the button waits for one), or say no.
    PresetBuilder chestBox(screen, "ScreenPresetChestBox");
    closed(chestBox.Variant(true))
        .SlideIn(buttons.adsOpen, 0.25f, {0, -700})
        .Show(buttons.noThanks, 1.2f)
        .HideRest(elements);
    closed(chestBox.Variant(false))
        .SlideIn(buttons.adsOpen, 0.25f, {0, -700})
        .Show(buttons.noThanks, 0.4f)
        .HideRest(elements);

    // Opening: the chest plays, the prize shows at 1.15 s, then the collect button comes.
    PresetBuilder openClicked(screen, "ScreenPresetOpenClicked");
    openClicked.Variant(true)
        .Show(background)
        .Show(title)
        .Show(chestPlace)
        .Show(*context.diamondPanel)
        .SlideIn(buttons.pickUp, 1.5f, {0, -600})
        .HideRest(elements);

    // A chest given for free: a plain open button, nothing to decline.
    PresetBuilder openForFree(screen, "ScreenPresetOpenForFree");
    closed(openForFree.Variant(true)).SlideIn(buttons.freeOpen, 0.25f, {0, -700}).HideRest(elements);

    holder.background = background.Object();
    holder.panelTitle = title.Object();
    holder.chestObject = chest;
    holder.buttonAdsOpen = buttons.adsOpen.Object();
    holder.buttonNoThanks = buttons.noThanks.Object();
    holder.buttonFreeOpen = buttons.freeOpen.Object();
    holder.buttonPickUp = buttons.pickUp.Object();
    holder.screenPresetChestBox = chestBox.Object();
    holder.screenPresetOpenClicked = openClicked.Object();
    holder.screenPresetOpenForFree = openForFree.Object();

    ScreenSet::ChestBox& set = context.set.chestBox;
    set.root = screen;
    set.holder = holder;
    set.sounds = sounds;
    set.settings = settings;
}

}  // namespace app::screens
