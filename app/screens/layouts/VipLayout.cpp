/*
 * Builds two separate screens, the VIP level offer and the no-ads gift popup. Both follow the same
 * path: add a screen, fit it around the window's size, fill the window, attach the components that
 * run the offer, describe the entrance in a preset, and store the parts in the context's set. Each
 * window carries a HidePopUp, but only the VIP window is given a closing animation here. The
 * context's diamond panel must exist before either is built, since both presets slide it in.
 */
#include "app/screens/layouts/VipLayout.h"

#include "app/screens/PresetBuilder.h"
#include "app/screens/ScreenAnimations.h"
#include "app/screens/ScreenColours.h"
#include "app/screens/ScreenContext.h"
#include "app/screens/ScreenKit.h"
#include "app/screens/ScreenSet.h"
#include "package/core/OrvaneScreensName.h"
#include "package/offers/HidePopUp.h"
#include "package/offers/VipReward.h"
#include "package/offers/VipScreenClaimButton.h"
#include "package/offers/VipScreenNoThanksButton.h"
#include "package/offers/VipScreenOptionState.h"
#include "package/reward_ui/DiamondFlightManagerMono.h"
#include "platform/animation/AnimationController.h"
#include "platform/ui/Text.h"

namespace app::screens {

using Packages::Scripts::Runtime::StaticFields::OrvaneScreensName;
using ui::ButtonStyle;
using ui::UiNode;
namespace Palette = ui::Palette;
namespace TextSize = ui::TextSize;
namespace Offers = Packages::Scripts::Runtime::Offers;

namespace {

// Makes one option card, centred x away from the middle of its parent. The one colour serves the
// outline and the icon at full strength and the fill as a tint.
UiNode OptionCard(bw::SceneObject& options, const std::string& name, float x, bw::UiShape icon,
                  bw::Color color, const std::string& title, const std::string& text) {
    UiNode card = ScreenKit::Place(options, name, ScreenKit::Centre, {x, 0}, {380, 380});
    // A light tint of the card's colour (solid: an outline shows through a see-through fill).
    const bw::Color tint{0.84f + color.r * 0.16f, 0.84f + color.g * 0.16f, 0.84f + color.b * 0.16f, 1};
    card.Image(tint, bw::UiShape::Rounded32).Outline(color, 5);
    ScreenKit::Place(card, "Icon", ScreenKit::Top, {0, -110}, {150, 150}).Icon(icon, color);
    ScreenKit::Label(card, "Title", title, TextSize::Body, ScreenKit::Centre, {0, -40}, {350, 70},
                     Palette::Ink);
    ScreenKit::Label(card, "Text", text, TextSize::Small, ScreenKit::Bottom, {0, 80}, {340, 120},
                     Palette::InkSoft)
        .GetText()
        ->fontStyle = bw::Text::FontStyle::Normal;
    // Each card has a controller of its own, built with the same two names, so a change to either
    // name affects both cards.
    card.Object().AddComponent<bw::AnimationController>().SetController(
        ScreenAnimations::OpeningPanel("VipOption", "VipScreenOpen"));
    return card;
}

void VipScreen(ScreenContext& context) {
    bw::SceneObject& screen = context.AddScreen(std::string(OrvaneScreensName::VipLevel));
    // The window closes with its own animation, whose end hides it (HidePopUp); the whole
    // screen shrinks when the window needs it. On its side the window is wide: the two cards and the buttons
    // share a row.
    const bool wide = context.landscape;
    // The same size goes to FitAround and to the window. If they differed, the screen would be
    // fitted to a box other than the one it shows.
    const bw::Vec2 size = wide ? bw::Vec2{1500, 860} : bw::Vec2{900, 1180};
    context.FitAround(screen, size);
    bw::SceneObject& backdrop = ScreenKit::Backdrop(screen, Palette::Backdrop, 0.7f);
    UiNode window = ScreenKit::Window(screen, "VipWindow", ScreenKit::Centre, {0, 0}, size);
    UiNode title =
        ScreenKit::Ribbon(window, "Title", "VIP level", Palette::Gold, ScreenKit::Top, {0, 0}, 520);
    UiNode crown = ScreenKit::Place(window, "Crown", ScreenKit::Top, {0, wide ? -150.0f : -190.0f},
                                    wide ? bw::Vec2{150, 150} : bw::Vec2{190, 190});
    crown.Icon(bw::UiShape::Shield, Palette::Gold).Outline(Palette::Ink, 4);
    // The star is a child of the shield, so the preset needs to name only the crown to bring in
    // both.
    ScreenKit::Place(crown, "Star", ScreenKit::Centre, {0, 5}, wide ? bw::Vec2{80, 80} : bw::Vec2{100, 100})
        .Icon(bw::UiShape::Star, Palette::Paper);
    UiNode text = ScreenKit::Label(window, "Text", "A bonus level full of diamonds!", TextSize::Body,
                                   ScreenKit::Top, {0, wide ? -285.0f : -330.0f}, {800, 100}, Palette::Ink);

    // On its side the cards span -670 to 150 and the buttons 190 to 710, inside a half width of
    // 750. Upright they are stacked: the cards reach down to -190, and the buttons run from -215
    // to -545, above the window's lower edge at -590.
    UiNode options = ScreenKit::Place(window, "Options", ScreenKit::Centre,
                                      wide ? bw::Vec2{-260, -120} : bw::Vec2{0, 0}, {820, 380});
    // Must be added before the set is filled below, where the component is fetched again and
    // dereferenced at once.
    options.Object().AddComponent<Offers::VipScreenOptionState>();
    // At 205 either side of the centre, two cards of 380 leave a gap of 30 and end at 395, within
    // the holder's half width of 410.
    OptionCard(options, "OptionLevel", -205, bw::UiShape::Star, Palette::Accent, "Bonus level",
               "Three times the diamonds");
    OptionCard(options, "OptionCourse", 205, bw::UiShape::Heart, Colours::Pink, "Secret course",
               "Only VIPs race it");

    UiNode buttons =
        ScreenKit::Place(window, "Buttons", ScreenKit::Centre, wide ? bw::Vec2{450, -120} : bw::Vec2{0, -380},
                         wide ? bw::Vec2{520, 330} : bw::Vec2{820, 330});
    UiNode claim =
        ScreenKit::ActionButton(buttons, "ButtonClaim", "Play VIP", ButtonStyle::Accent, ScreenKit::Top,
                                {0, -90}, {wide ? 500.0f : 620.0f, 180}, true, bw::UiShape::Play);
    UiNode adBadge = ScreenKit::AdBadge(claim);
    UiNode noThanks = ScreenKit::QuietButton(buttons, "ButtonNoThanks", "No thanks", ScreenKit::Bottom,
                                             {0, 60}, Palette::InkSoft);
    // The claim component gets the advert badge as its adsOffImage, so the badge has to be created
    // first.
    claim.Object().AddComponent<Offers::VipScreenClaimButton>().adsOffImage = adBadge.Object();
    // The press is bound by method name to the claim button's own object. A renamed method must be
    // renamed in this string as well.
    claim.GetButton()->onClick.AddCall(claim.Object(), "EnableScreenAnimation");
    noThanks.Object().AddComponent<Offers::VipScreenNoThanksButton>();

    // "Hide" names the call at the end of the closing animation. HidePopUp is added to this same
    // object to take it, so the two belong together on the window.
    window.Object().AddComponent<bw::AnimationController>().SetController(
        ScreenAnimations::ClosingPanel("VipWindow", "VipScreenClose", "Hide"));
    auto& hide = window.Object().AddComponent<Offers::HidePopUp>();

    // The window's content is in the layout too: hiding the popup switches it off.
    PresetBuilder preset(screen, "ScreenPresetVip");
    // The window's parts are listed beside the window itself, with figures rising from 0.1 to 0.25
    // in reading order. A new part of the window has to be listed here too, or hiding the popup
    // will not switch it off.
    preset.Variant(true)
        .Show(backdrop)
        .SlideIn(window, 0.05f, {0, -1600})
        .Show(title, 0.1f)
        .Show(crown, 0.1f)
        .Show(text, 0.15f)
        .Show(options, 0.2f)
        .Show(buttons, 0.25f)
        .SlideIn(*context.diamondPanel, 0.05f, {420, 0});

    ScreenSet::Vip& set = context.set.vip;
    set.root = screen;
    set.preset = preset.Object();
    set.options = *options.Object().GetComponent<Offers::VipScreenOptionState>();
    set.buttonClaim = claim.GetButton();
    set.buttonNoThanks = noThanks.GetButton();
    set.hide = hide;
}

// Builds the gift popup. Its window is square, 820 by 820, so one arrangement serves both
// orientations and nothing here depends on context.landscape.
void NoAdsOffer(ScreenContext& context) {
    bw::SceneObject& screen = context.AddScreen("NoAdsOffer");
    // The popup finds this backdrop on its parent when it hides.
    bw::SceneObject& backdrop = ScreenKit::Backdrop(screen, Palette::Backdrop, 0.7f);
    context.FitAround(screen, {820, 820});
    // The popup has to stay a direct child of the screen, beside the backdrop, because it looks
    // for the backdrop on its parent.
    UiNode popup = ScreenKit::Window(screen, "NoAdsPopup", ScreenKit::Centre, {0, 0}, {820, 820});
    UiNode title =
        ScreenKit::Ribbon(popup, "Title", "No more ads!", Palette::Primary, ScreenKit::Top, {0, 0}, 560);
    // Measured from the centre, the shield takes 20 to 260 and the text below it -30 to -110,
    // which leaves the lower part for the amount at -210.
    UiNode shield = ScreenKit::Place(popup, "Shield", ScreenKit::Centre, {0, 140}, {240, 240});
    shield.Icon(bw::UiShape::Shield, Palette::Primary);
    ScreenKit::Place(shield, "Check", ScreenKit::Centre, {0, 10}, {110, 110}).Icon(bw::UiShape::Check);
    UiNode text = ScreenKit::Label(popup, "Text", "Thank you! Here is a gift:", TextSize::Body,
                                   ScreenKit::Centre, {0, -70}, {740, 80}, Palette::Ink);
    UiNode amount = ScreenKit::DiamondAmount(popup, "Reward", "+500", ScreenKit::Centre, {0, -210}, 130);

    auto& reward = popup.Object().AddComponent<Offers::VipReward>();
    // The amount paid and the "+500" shown above are set separately, so change both together.
    reward.reward = 500;
    auto& flights =
        popup.Object().AddComponent<Packages::Scripts::Runtime::RewardUI::DiamondFlightManagerMono>();
    auto& hide = popup.Object().AddComponent<Offers::HidePopUp>();

    PresetBuilder preset(screen, "ScreenPresetNoAds");
    preset.Variant(true)
        .Show(backdrop)
        .SlideIn(popup, 0.0f, {0, -1500})
        .Show(title, 0.1f)
        .Show(shield, 0.1f)
        .Show(text, 0.15f)
        .Show(amount, 0.2f)
        .SlideIn(*context.diamondPanel, 0.05f, {420, 0});

    ScreenSet::NoAds& set = context.set.noAds;
    set.root = screen;
    set.preset = preset.Object();
    set.reward = reward;
    set.flightManager = flights;
    set.hide = hide;
}

}  // namespace

// The two builders share nothing but the context, and each fills its own entry, set.vip or
// set.noAds.
void BuildVip(ScreenContext& context) {
    VipScreen(context);
    NoAdsOffer(context);
}

}  // namespace app::screens
