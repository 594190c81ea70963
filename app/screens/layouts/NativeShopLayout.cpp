/*
 * Builds the shop: two shop types inside one panel, with the title, close button, purchase light
 * and unlock popup beside the panel. BuildNativeShop makes each type as a switched-off variant,
 * fills it through OfferSlot or RewardCases, and passes both to the shop component, which holds
 * them in a list. The helpers mostly place objects, attach package components and point them at
 * each other; clicks and advert rewards then reach those components through method names given as
 * text. Child order matters in several places, both for drawing and for how components find their
 * parts.
 */
#include "app/screens/layouts/NativeShopLayout.h"

#include <algorithm>

#include "app/screens/PresetBuilder.h"
#include "app/screens/ScreenAnimations.h"
#include "app/screens/ScreenColours.h"
#include "app/screens/ScreenContext.h"
#include "app/screens/ScreenKit.h"
#include "app/screens/ScreenSet.h"
#include "art/icons/Icons.h"
#include "package/core/OrvaneScreensName.h"
#include "package/native_shop/NativeShopDefaultButton.h"
#include "package/native_shop/NativeShopDefaultState.h"
#include "package/native_shop/NativeShopPopupGetButton.h"
#include "package/native_shop/NativeShopPopupNoThanksButton.h"
#include "package/native_shop/NativeShopProductPreView.h"
#include "package/native_shop/NativeShopProductsInfo.h"
#include "package/native_shop/NativeShopRewardAnimationEvents.h"
#include "package/native_shop/NativeShopRewardCrystalsText.h"
#include "package/native_shop/NativeShopRewardFreeOpenCase.h"
#include "package/native_shop/NativeShopRewardOpenCase.h"
#include "package/native_shop/NativeShopRewardProductObject.h"
#include "package/native_shop/NativeShopRewardProductState.h"
#include "package/native_shop/NativeShopRewardProductTitle.h"
#include "package/native_shop/NativeShopRewardProductWindow.h"
#include "package/native_shop/NativeShopRewardProductsInfo.h"
#include "package/native_shop/PurchaseEffects.h"
#include "package/native_shop/ScreensRewardButtonState.h"
#include "package/store/PrizeDiamondsController.h"
#include "package/store/RewardedAdvertMono.h"
#include "platform/animation/AnimationController.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleEffect.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace app::screens {

using Packages::Scripts::Runtime::StaticFields::OrvaneScreensName;
using ui::ButtonStyle;
using ui::UiNode;
namespace Palette = ui::Palette;
namespace TextSize = ui::TextSize;
namespace NativeShop = Packages::Scripts::Runtime::NativeShop;
namespace Store = Packages::Scripts::Runtime::Store;

namespace {

// What sets one offer slot apart from another: the object's name, the product group its preview is
// given, the heading the player reads, and the slot's position from the centre of the shop type.
// The group is an identifier and the title is display text, so they may differ, as with
// "SkinsPremium" and "Premium skins".
struct SlotLayout {
    const char* name;
    const char* group;
    const char* title;
    bw::Vec2 at;
};

// A marker that a slot's product was bought: a green check on the card's corner.
UiNode CheckBadge(bw::SceneObject& parent, const std::string& name, bw::Vec2 anchor, bw::Vec2 position) {
    // The offset runs from the anchor, so a corner anchor needs one that points inwards: {0, 1}
    // with {60, -60} moves right and down from the top left corner.
    UiNode badge = ScreenKit::Place(parent, name, anchor, position, {96, 96});
    badge.Image(Palette::Primary, bw::UiShape::Circle).Outline(Palette::Paper, 6);
    ScreenKit::Place(badge, "Check", ScreenKit::Centre, {0, 0}, {56, 56}).Icon(bw::UiShape::Check);
    return badge;
}

// One offer slot: the product's model on the left, its group and the two ways to get it on
// the right. The buttons are the slot's direct children (they find the slot as their parent
// and the shop type as their grandparent).
void OfferSlot(ScreenContext& context, bw::SceneObject& variant, NativeShop::NativeShopDefaultState& state,
               const SlotLayout& slotLayout) {
    UiNode slot = ScreenKit::Window(variant, slotLayout.name, ScreenKit::Centre, slotLayout.at, {880, 420});
    // An empty mount for the product's model, which the slot's preview component receives further
    // down as its spawn point.
    UiNode spawn = ScreenKit::Place(slot, "Spawn", ScreenKit::Centre, {-230, 0}, {330, 360});
    ScreenKit::Place(slot, "SpawnLight", ScreenKit::Centre, {-230, 0}, {380, 380})
        .Icon(bw::UiShape::Glow, Palette::Gold.WithAlpha(0.45f));
    // The light was made after the spawn point and would draw over the product; moving the spawn
    // point to the end puts the model in front of its glow.
    spawn.Object().Node().SetAsLastSibling();
    ScreenKit::Label(slot, "GroupTitle", slotLayout.title, TextSize::Heading - 8, ScreenKit::Centre,
                     {170, 130}, {400, 90}, Palette::Ink);

    // This button is put together by hand so that its child order is under control: the price text
    // has to be made before the gem.
    UiNode buy = ScreenKit::Place(slot, "ButtonBuy", ScreenKit::Centre, {170, 10}, {390, 130});
    // The price is the first child's text.
    ScreenKit::Place(buy, "Text_Cost", ScreenKit::Centre, {36, 0}, {250, 100})
        .Label("0", TextSize::Button, Palette::Paper);
    ScreenKit::Place(buy, "Gem", ScreenKit::Centre, {-120, 0}, {84, 84}).Icon(art::Icons::Gem());
    buy.Image(Palette::Primary, bw::UiShape::Rounded64, true).Outline(bw::Color::Hex(0x1E9E55), 5);
    auto& buyButton = buy.Object().AddComponent<bw::Button>();
    // GetImage is read here, so the Image call on the button must come earlier.
    buyButton.targetGraphic = buy.GetImage();

    UiNode unlock =
        ScreenKit::ActionButton(slot, "ButtonUnlock", "Try it", ButtonStyle::Accent, ScreenKit::Centre,
                                {170, -135}, {390, 110}, true, bw::UiShape::Play);
    ScreenKit::AdBadge(unlock);

    // The negative inset makes the frame reach 8 units beyond the card on every side. It starts
    // hidden and is handed to both the buy button's component and the shop type's state.
    UiNode frame = UiNode::Stretch(slot, "GreenFrame");
    frame.Fill(-8).Image(Palette::Primary, bw::UiShape::RoundedFrame32);
    frame.Active(false);
    UiNode completed = CheckBadge(slot, "CompletedMark", {0, 1}, {60, -60});
    completed.Active(false);
    // Made as the slot's last child, so when it is switched on it covers the model, the heading
    // and both buttons with a nearly opaque sheet.
    UiNode done = UiNode::Stretch(slot, "CompletedGroupMark");
    done.Image(Palette::PanelFill.WithAlpha(0.92f), bw::UiShape::Rounded64, true);
    ScreenKit::Label(done, "Text", "All collected!", TextSize::Heading, ScreenKit::Centre, {60, 0},
                     {560, 110}, Palette::PrimaryDark);
    // The text starts 220 units left of the centre (60 - 560 / 2) and the badge ends at 242 (290 -
    // 96 / 2), which leaves 22 units between them.
    CheckBadge(done, "Check", ScreenKit::Centre, {-290, 0});
    done.Active(false);

    // This component serves both ways to get the product, so it must be on the buy button before
    // the two clicks below can reach it.
    auto& price = buy.Object().AddComponent<NativeShop::NativeShopDefaultButton>();
    price.completedMark = completed.Object();
    price.greenFrame = frame.Object();
    price.productBoughtSound = ScreenContext::Clip(context.assets.click, "click");
    buyButton.onClick.AddCall(buy.Object(), "BuyForDiamonds");
    // The call goes to the buy button's object, not to the unlock button's own, because the
    // component that takes it sits there. Methods are bound by name as text, so the compiler will
    // not notice a renamed one.
    unlock.GetButton()->onClick.AddCall(buy.Object(), "GetTargetProduct");

    // The preview sits on the slot itself and ties together the group to offer, the place for its
    // model, the cover for a finished group and the advert button.
    auto& preview = slot.Object().AddComponent<NativeShop::NativeShopProductPreView>();
    preview.targetGroupId = slotLayout.group;
    preview.spawnProductModelPoint = spawn.Rect();
    preview.completedGroupMark = done.Object();
    preview.unlockProductButton = unlock.Object();

    // The frame and the button are added together, so the same index in both lists means the same
    // slot. Keep the two lines paired.
    state.greenFrames.emplace_back(frame.Object());
    state.nativeShopButtons.emplace_back(buy.Object());
}

// A shop type covers the whole panel and starts switched off; nothing in this builder switches it
// on, since that is left to the shop component that receives the list.
UiNode Variant(bw::SceneObject& panel, const std::string& name) {
    UiNode variant = UiNode::Stretch(panel, name);
    variant.Active(false);
    return variant;
}

// The object has no size and draws nothing; it only gives the table component a place in the
// scene. The returned reference belongs to that object, and callers use it to reach the owner.
Store::PrizeDiamondsController& Table(bw::SceneObject& parent, const std::string& name,
                                      std::vector<int> costs) {
    UiNode object = ScreenKit::Place(parent, name, ScreenKit::Centre, {0, 0}, {0, 0});
    auto& table = object.Object().AddComponent<Store::PrizeDiamondsController>();
    table.costs = std::move(costs);
    return table;
}

// One reward case: the case itself (it hops when another opens), its model that opens, what
// it shows once opened, and its free and advert buttons.
void RewardCase(ScreenContext& context, bw::SceneObject& row, int index, bool last,
                NativeShop::NativeShopRewardProductTitle& title, bw::SceneObject& freeTable,
                bw::SceneObject& advertTable, const std::shared_ptr<bw::AnimatorAsset>& hop,
                const std::shared_ptr<bw::AnimatorAsset>& open) {
    // Index 1 is the middle: the three cases land at -305, 0 and 305, and with a width of 280 they
    // stand 25 units apart.
    UiNode box = ScreenKit::Place(row, "Case" + std::to_string(index + 1), ScreenKit::Centre,
                                  {(static_cast<float>(index) - 1.0f) * 305.0f, 0}, {280, 500});
    box.Image(last ? Palette::Gold.WithAlpha(0.35f) : bw::Color(1, 1, 1, 0.18f), bw::UiShape::Rounded32);
    // The case and its model have separate controllers, so the whole card can hop while the chest
    // inside plays its own opening. Everything parented to the box moves with the hop.
    box.Object().AddComponent<bw::AnimationController>().SetController(hop);

    UiNode model = ScreenKit::Place(box, "Model", ScreenKit::Centre, {0, 70}, {230, 230});
    model.Icon(art::Icons::Chest());
    UiNode flash = ScreenKit::Place(model, "Flash", ScreenKit::Centre, {0, 0}, {320, 320});
    flash.Icon(bw::UiShape::Glow, Palette::Gold);
    flash.Active(false);
    model.Object().AddComponent<bw::AnimationController>().SetController(open);

    // The diamonds and the best prize icon stand at the same point as the chest model and start
    // hidden, so that what was won can appear in the chest's place.
    UiNode crystals = ScreenKit::Place(box, "CrystalsImage", ScreenKit::Centre, {0, 70}, {240, 240});
    ScreenKit::Place(crystals, "Gem", ScreenKit::Centre, {0, 30}, {170, 170}).Icon(art::Icons::Gem());
    UiNode amount = ScreenKit::Place(crystals, "Amount", ScreenKit::Bottom, {0, 10}, {240, 70});
    amount.Label("0", TextSize::Button, Palette::Paper).Outline(Palette::Ink, 4);
    crystals.Active(false);
    UiNode best = ScreenKit::Place(box, "BestPrizeIcon", ScreenKit::Centre, {0, 70}, {230, 230});
    best.Active(false);
    UiNode check = CheckBadge(box, "CheckMark", {1, 1}, {-30, -30});
    check.Active(false);

    UiNode stars = ScreenKit::Place(box, "Stars", ScreenKit::Centre, {0, 70}, {240, 240});
    bw::SceneObject& burst = stars.Object().CreateChild("Burst");
    auto& particles = burst.AddComponent<bw::ParticleEffect>();
    // Nothing plays until it is asked to. With a rate of 0 and no looping, the stars come from the
    // single burst entry alone.
    particles.playOnAwake = false;
    particles.looping = false;
    particles.duration = 0.8f;
    particles.rateOverTime = 0;
    particles.bursts = {{0.0f, 24, 1, 0.1f}};
    particles.startLifetime = {0.5f, 0.9f};
    particles.startSpeed = {1.5f, 3.0f};
    particles.startSize = {0.15f, 0.35f};
    particles.spreadAngle = 180.0f;
    particles.startColor = Palette::Gold;
    particles.blend = bw::ParticleBlend::Additive;

    // The free and advert buttons take the same place and size, so only one may be active at a
    // time; a case starts with the free one showing.
    UiNode free = ScreenKit::ActionButton(box, "ButtonFree", "Free", ButtonStyle::Primary, ScreenKit::Bottom,
                                          {0, 70}, {250, 110});
    UiNode advert = ScreenKit::ActionButton(box, "ButtonAdvert", "Open", ButtonStyle::Accent,
                                            ScreenKit::Bottom, {0, 70}, {250, 110});
    // The badge is kept because the advert component further down takes it as its adsOffImage.
    UiNode badge = ScreenKit::AdBadge(advert);
    advert.Active(false);

    // The state is the centre of the case: the buttons, pictures, particles and sound above are
    // handed to it here, while the title and the two diamond tables are shared by all three cases.
    auto& state = box.Object().AddComponent<NativeShop::NativeShopRewardProductState>();
    state.nativeShopRewardProductTitle = title;
    state.diamondsToGetController1 = freeTable;
    state.diamondsToGetController2 = advertTable;
    state.fixedRewardCrystals = 300;
    state.animatedHolder = box.Object();
    state.currentCaseModel = model.Object();
    state.rewardButton = advert.Object();
    state.freeButton = free.Object();
    state.crystalsImage = crystals.Object();
    state.bestPrizeIcon = best.Object();
    state.checkMarkIcon = check.Object();
    state.starsParticles = particles;
    state.productBoughtSound = ScreenContext::Clip(context.assets.flash, "flash");

    // These helpers sit on other objects than the state, so each is given its reference directly.
    // The model carries the one for animation events because the opening controller is on the
    // model too.
    model.Object().AddComponent<NativeShop::NativeShopRewardAnimationEvents>().nativeShopRewardProductState =
        state;
    amount.Object().AddComponent<NativeShop::NativeShopRewardCrystalsText>().nativeShopRewardProductState =
        state;
    best.Object().AddComponent<NativeShop::NativeShopRewardProductObject>();

    free.Object().AddComponent<NativeShop::NativeShopRewardFreeOpenCase>();
    free.GetButton()->onClick.AddCall(free.Object(), "FreeOpenCase");
    // The click and the advert's reward both call methods on this same object, so the opener and
    // the advert component have to stay together on the button.
    auto& opener = advert.Object().AddComponent<NativeShop::NativeShopRewardOpenCase>();
    opener.adsOffImage = badge.Object();
    advert.GetButton()->onClick.AddCall(advert.Object(), "GetTargetProduct");
    auto& reward = advert.Object().AddComponent<Store::RewardedAdvertMono>();
    // The choice is made while building: cases 1 and 2 get the ordinary callback and case 3, built
    // with last set, gets the one for the last product.
    reward.onRewarded.AddCall(advert.Object(),
                              last ? "GetTargetLastProductCallback" : "GetTargetProductCallback");
}

void RewardCases(ScreenContext& context, bw::SceneObject& variant) {
    // On its side the best prize stands left of the cases.
    const bool wide = context.landscape;
    // The name is read from the component's own constant, so a change there carries over to this
    // object.
    UiNode titlePanel =
        ScreenKit::Window(variant, std::string(NativeShop::NativeShopRewardProductTitle::ObjectName),
                          ScreenKit::Centre, wide ? bw::Vec2{-520, -60} : bw::Vec2{0, 330}, {820, 420});
    ScreenKit::Ribbon(titlePanel, "Banner", "Best prize", Colours::Violet, ScreenKit::Top, {0, 0}, 480);
    ScreenKit::Place(titlePanel, "Light", ScreenKit::Centre, {0, -20}, {420, 420})
        .Icon(bw::UiShape::Glow, Palette::Gold.WithAlpha(0.6f));
    UiNode spawn = ScreenKit::Place(titlePanel, "Spawn", ScreenKit::Centre, {0, -20}, {320, 320});
    // Fills the same square as the model's spawn point and starts hidden: the panel can show
    // either a product or the diamonds.
    UiNode crystalsCase =
        ScreenKit::Place(titlePanel, "CrystalsCase", ScreenKit::Centre, {0, -20}, {320, 320});
    ScreenKit::Place(crystalsCase, "Gem", ScreenKit::Centre, {0, 30}, {220, 220}).Icon(art::Icons::Gem());
    ScreenKit::Label(crystalsCase, "Text", "Diamonds!", TextSize::Heading, ScreenKit::Bottom, {0, 10},
                     {320, 80}, Palette::Ink);
    crystalsCase.Active(false);
    // Built before the cases because each of them receives a reference to it.
    auto& title = titlePanel.Object().AddComponent<NativeShop::NativeShopRewardProductTitle>();
    title.targetTypeId = "blade-default";
    title.spawnProductModelPoint = spawn.Rect();
    title.crystalsCase = crystalsCase.Object();

    // The first table goes to each case's controller 1 and the second to controller 2. Position by
    // position the advert amounts are higher, from 50 against 20 up to 200 against 100.
    bw::SceneObject& freeTable = Table(variant, "FreeCaseTable", {20, 30, 50, 80, 100}).Owner();
    bw::SceneObject& advertTable = Table(variant, "AdvertCaseTable", {50, 80, 120, 150, 200}).Owner();

    UiNode row = ScreenKit::Place(variant, "Cases", ScreenKit::Centre,
                                  wide ? bw::Vec2{430, -20} : bw::Vec2{0, -230}, {940, 520});
    row.Object().AddComponent<NativeShop::NativeShopRewardProductsInfo>();
    row.Object().AddComponent<bw::SoundPlayer>();
    // Two assets from the same builder, one for the cards and one for the chests; each is shared
    // by all three cases.
    const auto hop = ScreenAnimations::RewardCase();
    const auto open = ScreenAnimations::RewardCase();
    // Three is also assumed by the test for the last case and by the centring in RewardCase, so a
    // fourth case means changing all of them.
    for (int i = 0; i < 3; ++i)
        RewardCase(context, row, i, i == 2, title, freeTable, advertTable, hop, open);
    ScreenKit::Label(variant, "Hint", "One case is free, the best prize hides in the last!", TextSize::Body,
                     ScreenKit::Centre, wide ? bw::Vec2{430, -355} : bw::Vec2{0, -575}, {900, 130},
                     Palette::Paper)
        .Outline(Palette::Ink, 3);
}

// The unlock popup: the product's model large, get it for an advert or say no. Its closing
// animation ends by switching it off.
UiNode UnlockPopup(const ScreenContext& context, bw::SceneObject& screen) {
    UiNode popup = UiNode::Stretch(screen, "RewardWindow");
    UiNode dim = UiNode::Stretch(popup, "Dim");
    // The negative inset carries the dimming 600 units past the popup on every side, so no bright
    // border is left around it.
    dim.Fill(-600).Image(Palette::Backdrop.WithAlpha(0.6f), bw::UiShape::Rect, true);
    UiNode window = ScreenKit::Window(popup, "Window", ScreenKit::Centre, {0, 0}, {820, 1040});
    context.FitWindow(window);
    ScreenKit::Ribbon(window, "Banner", "New look!", Colours::Pink, ScreenKit::Top, {0, 0}, 480);
    ScreenKit::Place(window, "Light", ScreenKit::Centre, {0, 110}, {600, 600})
        .Icon(bw::UiShape::Glow, Palette::Gold.WithAlpha(0.6f));
    UiNode spawn = ScreenKit::Place(window, "ModelSpawn", ScreenKit::Centre, {0, 110}, {480, 520});
    UiNode get = ScreenKit::ActionButton(window, "ButtonGet", "Get it", ButtonStyle::Accent,
                                         ScreenKit::Bottom, {0, 250}, {600, 170}, true, bw::UiShape::Play);
    // A grey twin of the advert badge that starts hidden. It needs its own name because the
    // ordinary badge is added to the same button just after it.
    UiNode adsOff = ScreenKit::AdBadge(get, "AdsOff");
    adsOff.GetImage()->color = Palette::Muted;
    adsOff.Active(false);
    ScreenKit::AdBadge(get);
    UiNode noThanks = ScreenKit::QuietButton(window, "ButtonNoThanks", "No thanks", ScreenKit::Bottom,
                                             {0, 90}, Palette::InkSoft);

    auto& getter = get.Object().AddComponent<NativeShop::NativeShopPopupGetButton>();
    getter.nativeShopRewardWindow = popup.Object();
    get.Object().AddComponent<NativeShop::ScreensRewardButtonState>().adsOffImage = adsOff.Object();
    // The advert component shares the button with the getter, so the reward call can find its
    // method by name on this object.
    auto& advert = get.Object().AddComponent<Store::RewardedAdvertMono>();
    advert.onRewarded.AddCall(get.Object(), "GetProductCallback");
    noThanks.Object().AddComponent<NativeShop::NativeShopPopupNoThanksButton>().nativeShopRewardWindow =
        popup.Object();
    noThanks.GetButton()->onClick.AddCall(noThanks.Object(), "CloseRewardWindow");

    // Sits on the popup's root, together with the animation controller, and knows the button to
    // get the product and the place for its large model.
    auto& unlockWindow = popup.Object().AddComponent<NativeShop::NativeShopRewardProductWindow>();
    unlockWindow.unlockProductButton = get.Object();
    unlockWindow.productModelSpawn = spawn.Object();
    // The names are matched as text: the opening state, the closing state and the call made when
    // closing ends. Renaming any of them elsewhere means changing it here.
    popup.Object().AddComponent<bw::AnimationController>().SetController(
        ScreenAnimations::ClosingPanel("NativeShopWindow", "NativeShopWindowClose", "DisableCurrentWindow"));
    // Switched off only after all its parts are wired, so the popup stays out of sight until
    // something opens it.
    popup.Active(false);
    return popup;
}

}  // namespace

void BuildNativeShop(ScreenContext& context) {
    bw::SceneObject& screen = context.AddScreen(std::string(OrvaneScreensName::NativeShop));

    // The shop panel comes first: the shop finds its types as its first child's children.
    UiNode panel = UiNode::Stretch(screen, "ShopPanel");
    panel.Object().AddComponent<NativeShop::NativeShopProductsInfo>();
    // The background draws under the shop types, so it is the panel's first child (the shop
    // types are listed by name, not found as the panel's children).
    UiNode background = ScreenKit::Background(panel, "Background", bw::Color::Hex(0xFF9F6B));
    ScreenKit::Rays(background, "Rays", ScreenKit::Centre, {0, 300}, 1600, Palette::Gold.WithAlpha(0.4f));

    // Upright the two offers stand one above the other; on its side side by side. Each shop
    // type shrinks to the room below the title when it needs to.
    const bool wide = context.landscape;
    UiNode offers = Variant(panel, "ShopTypeOffers");
    // The state must exist before the slots, as OfferSlot adds each slot's frame and button to its
    // lists.
    auto& state = offers.Object().AddComponent<NativeShop::NativeShopDefaultState>();
    offers.Object().AddComponent<bw::SoundPlayer>();
    // Upright the slots' centres are 460 apart for a height of 420, a gap of 40; on its side they
    // are 940 apart for a width of 880, a gap of 60.
    OfferSlot(context, offers, state,
              {"SlotBlades", "Blades", "Blades", wide ? bw::Vec2{-470, -60} : bw::Vec2{0, 250}});
    OfferSlot(
        context, offers, state,
        {"SlotPremium", "SkinsPremium", "Premium skins", wide ? bw::Vec2{470, -60} : bw::Vec2{0, -210}});
    if (wide) {
        // The two slots span 1820 units across, 150 above the centre and 270 below it (-60 plus or
        // minus 210); the extents passed here leave a little room around that.
        const float scale = context.FitBelowBand(1900, 160, 280);
        offers.Object().Node().SetLocalScale({scale, scale, 1.0f});
    }

    UiNode cases = Variant(panel, "ShopTypeRewardCases");
    RewardCases(context, cases);
    {
        // Upright the best prize's banner must stay below the title on a short tablet.
        const float scale = wide ? context.FitBelowBand(1990, 230, 390)
                                 : std::min(1.0f, (0.5f * context.room.y - 330.0f) / 605.0f);
        cases.Object().Node().SetLocalScale({scale, scale, 1.0f});
    }

    // The title belongs to the screen and not to a shop type, so it stays the same, unscaled,
    // whichever type is showing.
    UiNode title = ScreenKit::Ribbon(screen, "Title", "Special offers", Colours::Pink, ScreenKit::Top,
                                     {0, wide ? -110.0f : -250.0f}, 660);
    UiNode close = ScreenKit::RoundButton(screen, "ButtonClose", bw::UiShape::Cross, ButtonStyle::Danger,
                                          ScreenKit::TopLeft, {100, -95}, 112);

    // The light of a purchase, found by its name.
    UiNode portal = ScreenKit::Place(screen, std::string(NativeShop::PurchaseEffects::ObjectName),
                                     ScreenKit::Centre, {0, 0}, {800, 800});
    ScreenKit::Place(portal, "Glow", ScreenKit::Centre, {0, 0}, {800, 800})
        .Icon(bw::UiShape::Glow, Palette::Gold);
    portal.Object().AddComponent<bw::AnimationController>().SetController(ScreenAnimations::PortalEffect());

    // Built after the panel, title, close button and light, so it draws over all of them.
    UiNode popup = UnlockPopup(context, screen);

    auto& shop = screen.AddComponent<NativeShop::NativeShopScreen>();
    // Both types are listed by hand, so a new one has to be added here as well as built. The
    // offers come first, then the reward cases.
    shop.nativeShopScreens = {bw::Ref<bw::SceneObject>(offers.Object()),
                              bw::Ref<bw::SceneObject>(cases.Object())};
    shop.nativeShopRewardWindow = popup.Object();

    // The shop types, the light and the popup are left out on purpose: a preset that hid or showed
    // them would interfere with the components that control them.
    std::vector<bw::SceneObject*> elements{&background.Object(), &title.Object(), &close.Object()};
    PresetBuilder preset(screen, "ScreenPresetNativeShop");
    preset.Variant(true)
        .Show(background)
        .SlideIn(title, 0.05f, {0, 500})
        .SlideIn(close, 0.05f, {-260, 0})
        .SlideIn(*context.diamondPanel, 0.05f, {420, 0})
        .HideRest(elements);

    ScreenSet::NativeShop& set = context.set.nativeShop;
    set.root = screen;
    set.shop = shop;
    set.preset = preset.Object();
    set.buttonClose = close.GetButton();
    // Relies on the ribbon having a child named "Text" that carries the text component; the result
    // of Find is used without a null check, so that name must be kept.
    set.title = title.Object().Node().Find("Text")->Owner().GetComponent<bw::Text>();
}

}  // namespace app::screens
