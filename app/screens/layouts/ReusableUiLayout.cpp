/*
 * Builds the shared top bar and the objects that serve it, all under one root below the context's
 * provider. Each of the three panel builders makes its panel, switches it off and leaves a pointer
 * to it in the context; the entry function then copies those pointers into the provider component.
 * The services go on picture-less nodes that are not switched off here. The screen set collects
 * the components, so the order is root, panels, services, then the provider's links.
 */
#include "app/screens/layouts/ReusableUiLayout.h"

#include "app/screens/ScreenAnimations.h"
#include "app/screens/ScreenColours.h"
#include "app/screens/ScreenContext.h"
#include "app/screens/ScreenKit.h"
#include "app/screens/ScreenSet.h"
#include "art/icons/Icons.h"
#include "package/core/OrvaneScreensName.h"
#include "package/reward_ui/DiamondFlightManagerMono.h"
#include "package/reward_ui/DiamondFlightSoundReferenceHolderMono.h"
#include "package/reward_ui/DiamondProviderMono.h"
#include "package/reward_ui/DynamicChangeableNumberMono.h"
#include "package/reward_ui/DynamicChangeableNumberProviderMono.h"
#include "package/reward_ui/DynamicChangeableNumberReferenceHolderMono.h"
#include "package/reward_ui/DynamicChangeableNumberSoundReferenceHolderMono.h"
#include "package/reward_ui/ReusableUIProviderMono.h"
#include "package/store/DiamondWalletMono.h"
#include "platform/animation/AnimationController.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiShapes.h"

namespace app::screens {

namespace RewardUI = Packages::Scripts::Runtime::RewardUI;
using Packages::Scripts::Runtime::StaticFields::OrvaneScreensName;
using ui::UiNode;
namespace Palette = ui::Palette;
namespace TextSize = ui::TextSize;

namespace {

// The shared panels ride on one line across the top of the screen.
constexpr float BarY = -95.0f;
const bw::Color PillFill = Colours::Pill;

// Builds the pill with gem and number, puts the counter components on the pill itself, and records
// them in the screen set. The gem is 108 units tall on a pill of 100, so it stands out a little
// over the edge.
void BuildCounter(ScreenContext& context, bw::SceneObject& root, float top) {
    UiNode panel = ScreenKit::Place(root, "PanelDiamondNumber", ScreenKit::TopRight, {-165, top}, {290, 100});
    panel.Image(PillFill, bw::UiShape::Rounded64).Outline(bw::Color(1, 1, 1, 0.35f), 3);
    UiNode gem = ScreenKit::Place(panel, "ImageDiamond", {0, 0.5f}, {40, 0}, {108, 108});
    gem.Icon(art::Icons::Gem());
    UiNode number = ScreenKit::Place(panel, "TextDiamondsNumber", {0.5f, 0.5f}, {40, 0}, {190, 92});
    number.Label("0", TextSize::Button, Palette::Paper).Shadow(bw::Color(0, 0, 0, 0.45f), {0, -4});
    // A balance of five digits or more shrinks instead of losing its last digit.
    bw::Text& digits = *number.GetText();
    // Best fit picks a size between the two limits: the normal button size for short numbers, and
    // half of it, cut to a whole number, for the longest ones.
    digits.resizeTextForBestFit = true;
    digits.resizeTextMaxSize = static_cast<int>(TextSize::Button);
    digits.resizeTextMinSize = static_cast<int>(TextSize::Button * 0.5f);
    auto& tick = number.Object().AddComponent<bw::AnimationController>();
    tick.SetController(ScreenAnimations::CounterTick());

    // The holder is given the whole gem and number objects, not their picture and text components.
    // The text component itself goes to the set further down.
    auto& holder = panel.Object().AddComponent<RewardUI::DynamicChangeableNumberReferenceHolderMono>();
    holder.image = gem.Object();
    holder.textDiamondsNumber = number.Object();
    auto& provider = panel.Object().AddComponent<RewardUI::DynamicChangeableNumberProviderMono>();
    auto& sound = panel.Object().AddComponent<RewardUI::DynamicChangeableNumberSoundReferenceHolderMono>();
    sound.oneCrystalCounting = ScreenContext::Clip(context.assets.diamondTick, "diamond_tick");
    // Only the active state is off. The object and its components exist, so the references stored
    // below are valid while the panel is hidden.
    panel.Active(false);

    ScreenSet::Reusable& set = context.set.reusable;
    set.counterProvider = provider;
    set.counterHolder = holder;
    set.counterSound = sound;
    set.counterText = number.GetText();
    // The shop's preset dereferences this pointer to slide the counter in, so it has to be set
    // before BuildShop runs.
    context.diamondPanel = &panel.Object();
}

void BuildLevelLabel(ScreenContext& context, bw::SceneObject& root, float top) {
    UiNode level =
        ScreenKit::Heading(root, "TextLevelNumber", "LEVEL 1", 60, ScreenKit::Top, {0, top}, {300, 100});
    level.Active(false);
    // The set keeps the text component, for changing the caption, and the context keeps the
    // object, for switching it on and off.
    context.set.reusable.levelText = level.GetText();
    context.levelText = &level.Object();
}

void BuildKeysPanel(ScreenContext& context, bw::SceneObject& root, float top) {
    UiNode keys = ScreenKit::Place(root, "PanelKeysGlobal", ScreenKit::TopLeft, {165, top}, {290, 100});
    keys.Image(PillFill, bw::UiShape::Rounded64).Outline(bw::Color(1, 1, 1, 0.35f), 3);
    for (int i = 0; i < 3; ++i) {
        // The keys sit at -85, 0 and 85. At 80 units wide that leaves gaps of 5 between
        // neighbours.
        ScreenKit::Place(keys, "Key" + std::to_string(i + 1), {0.5f, 0.5f},
                         {-85.0f + 85.0f * static_cast<float>(i), 0}, {80, 80})
            .Icon(art::Icons::Key());
    }
    keys.Active(false);
    context.keysPanel = &keys.Object();
}

void BuildServices(ScreenContext& context, bw::SceneObject& root) {
    ScreenSet::Reusable& set = context.set.reusable;

    UiNode global = ScreenKit::Place(root, "GlobalDiamonds", ScreenKit::Centre, {0, 0}, {0, 0});
    // The tag comes from the counter component's own constant, so a search by that constant finds
    // this object. A tag typed by hand here could drift away from it.
    global.Object().SetTag(std::string(RewardUI::DynamicChangeableNumberMono::GlobalDiamondsTag));
    set.globalDiamonds = global.Object();
    set.counterCarrier = global.Object().AddComponent<RewardUI::DynamicChangeableNumberMono>();
    set.wallet = global.Object().AddComponent<Packages::Scripts::Runtime::Store::DiamondWalletMono>();

    UiNode services = ScreenKit::Place(root, "RewardServices", ScreenKit::Centre, {0, 0}, {0, 0});
    auto& diamond = services.Object().AddComponent<RewardUI::DiamondProviderMono>();
    // A loaded diamond picture wins; without one the sprite is made from the same gem shape that
    // the counter shows.
    diamond.diamondSprite =
        context.assets.diamond ? context.assets.diamond : bw::UiShapes::Get(art::Icons::Gem());
    auto& flightSound = services.Object().AddComponent<RewardUI::DiamondFlightSoundReferenceHolderMono>();
    flightSound.crumbled = ScreenContext::Clip(context.assets.diamondCrumble, "diamond_crumble");
    flightSound.fly = ScreenContext::Clip(context.assets.diamondWhoosh, "diamond_whoosh");
    set.diamondProvider = diamond;
    set.flightSound = flightSound;
    set.flightManager = services.Object().AddComponent<RewardUI::DiamondFlightManagerMono>();
    // The audio controller entry is the services object itself, the one that also carries the
    // flight manager and the flight sounds.
    set.audioController = services.Object();
}

}  // namespace

void BuildReusableUi(ScreenContext& context) {
    // The root is stretched under the provider directly, not made with AddScreen as the rate,
    // settings and shop screens are.
    UiNode root = UiNode::Stretch(context.provider, std::string(OrvaneScreensName::ReusableUI));
    auto& provider = root.Object().AddComponent<RewardUI::ReusableUIProviderMono>();
    context.set.reusable.root = root.Object();
    context.set.reusable.provider = provider;

    // "ReusableUI" is not fitted into the safe area: the counter's place is the flying
    // diamonds' target in the canvas's own frame, so the panels step down by the notch instead.
    const float top = BarY - context.safeTop;
    // A safe top of 60 gives -95 - 60 = -155 for all three panels, which keeps them on one line.
    BuildCounter(context, root, top);
    BuildLevelLabel(context, root, top);
    BuildKeysPanel(context, root, top);
    BuildServices(context, root);

    // These dereferences rely on the three panel builders above having filled the context. Moving
    // this block before them would read pointers that are not set yet.
    provider.panelDiamondNumber = *context.diamondPanel;
    provider.textLevelNumber = *context.levelText;
    provider.panelKeysGlobal = *context.keysPanel;
    provider.textDiamondsNumber = context.set.reusable.counterText->Owner();
}

}  // namespace app::screens
