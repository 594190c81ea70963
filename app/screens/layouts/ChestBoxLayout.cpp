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
    ScreenKit::Place(ring, "Dot", ScreenKit::Top, {0, -8}, {26, 26})
        .Icon(bw::UiShape::Circle, Palette::Accent);
    ring.Object().AddComponent<bw::AnimationController>().SetController(ScreenAnimations::Spin(300.0f));
    cover.Active(false);
}

}  // namespace

void BuildChestBox(ScreenContext& context) {
    bw::SceneObject& screen = context.AddScreen(std::string(OrvaneScreensName::ChestBoxScreen));
    auto& holder = screen.AddComponent<ChestBox::ChestBoxReferenceHolderMono>();
    auto& sounds = screen.AddComponent<ChestBox::ChestBoxSoundReferenceHolderMono>();
    sounds.key = ScreenContext::Clip(context.assets.key, "key");
    sounds.openChest = ScreenContext::Clip(context.assets.chestOpen, "chest_open");
    sounds.fallChest = ScreenContext::Clip(context.assets.chestFall, "chest_fall");
    sounds.flash = ScreenContext::Clip(context.assets.flash, "flash");
    auto& settings = screen.AddComponent<ChestBox::ChestBoxSettingsMono>();
    settings.multiplierScale = 1;
    settings.defaultPrizeId = context.assets.chestBoxDiamondsId;
    settings.reward = context.assets.chestBoxDiamonds;
    settings.specifiedGroupId = {"Skins", "Blades"};

    UiNode background = ScreenKit::Background(screen, "Background", Colours::Night);
    // Upright the title, the chest and the buttons stand in one column; on its side the chest
    // stands on the left and the buttons on the right.
    const bool wide = context.landscape;
    const bw::Vec2 chestAnchor = wide ? bw::Vec2{0.3f, 0.5f} : ScreenKit::Centre;
    const bw::Vec2 buttonAnchor = wide ? bw::Vec2{0.72f, 0.5f} : ScreenKit::Centre;
    const float buttonY = wide ? -20.0f : -360.0f;
    const float noThanksY = wide ? -200.0f : -540.0f;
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

    std::vector<bw::SceneObject*> elements{&background.Object(), &title.Object(),    &chestPlace.Object(),
                                           &adsOpen.Object(),    &freeOpen.Object(), &pickUp.Object(),
                                           &noThanks.Object()};
    auto closed = [&](PresetVariant variant) {
        variant.Show(background)
            .SlideIn(title, 0.05f, {0, 500})
            .SlideIn(chestPlace, 0.1f, {0, 900})
            .SlideIn(*context.diamondPanel, 0.05f, {420, 0});
        return variant;
    };

    // Closed: open it for an advert (the button waits for one), or say no.
    PresetBuilder chestBox(screen, "ScreenPresetChestBox");
    closed(chestBox.Variant(true)).SlideIn(adsOpen, 0.25f, {0, -700}).Show(noThanks, 1.2f).HideRest(elements);
    closed(chestBox.Variant(false))
        .SlideIn(adsOpen, 0.25f, {0, -700})
        .Show(noThanks, 0.4f)
        .HideRest(elements);

    // Opening: the chest plays, the prize shows at 1.15 s, then the collect button comes.
    PresetBuilder openClicked(screen, "ScreenPresetOpenClicked");
    openClicked.Variant(true)
        .Show(background)
        .Show(title)
        .Show(chestPlace)
        .Show(*context.diamondPanel)
        .SlideIn(pickUp, 1.5f, {0, -600})
        .HideRest(elements);

    // A chest given for free: a plain open button, nothing to decline.
    PresetBuilder openForFree(screen, "ScreenPresetOpenForFree");
    closed(openForFree.Variant(true)).SlideIn(freeOpen, 0.25f, {0, -700}).HideRest(elements);

    holder.background = background.Object();
    holder.panelTitle = title.Object();
    holder.chestObject = chest;
    holder.buttonAdsOpen = adsOpen.Object();
    holder.buttonNoThanks = noThanks.Object();
    holder.buttonFreeOpen = freeOpen.Object();
    holder.buttonPickUp = pickUp.Object();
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
