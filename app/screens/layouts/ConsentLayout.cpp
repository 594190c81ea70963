/*
 * Builds the consent window and connects its text, link handler and play button to the screen's
 * holder. The link works through two halves that must agree: the body text carries a link id, and
 * the handler on the same object carries the address taken from the assets. What happens on
 * accepting is not decided here; the button is only passed on through the holder.
 */
#include "app/screens/layouts/ConsentLayout.h"

#include "app/screens/PresetBuilder.h"
#include "app/screens/ScreenContext.h"
#include "app/screens/ScreenKit.h"
#include "app/screens/ScreenSet.h"
#include "package/core/OrvaneScreensName.h"
#include "platform/ui/Text.h"

namespace app::screens {

using Packages::Scripts::Runtime::StaticFields::OrvaneScreensName;
using ui::ButtonStyle;
using ui::UiNode;
namespace Palette = ui::Palette;
namespace TextSize = ui::TextSize;
namespace GDPRScreen = Packages::Scripts::Runtime::Screens::GDPRScreen;

void BuildConsent(ScreenContext& context) {
    bw::SceneObject& screen = context.AddScreen(std::string(OrvaneScreensName::GDPR));
    auto& holder = screen.AddComponent<GDPRScreen::GDPRScreenReferenceHolderMono>();

    bw::SceneObject& backdrop = ScreenKit::Backdrop(screen, Palette::Backdrop, 0.7f);
    UiNode window = ScreenKit::Window(screen, "PanelGDPRWindow", ScreenKit::Centre, {0, 0}, {860, 980});
    // The heart lies on the shield: 80 units against 190, and 5 higher than the shield's centre.
    // Neither is named in the preset, so both travel with the window as its children.
    ScreenKit::Place(window, "Shield", ScreenKit::Top, {0, -170}, {190, 190})
        .Icon(bw::UiShape::Shield, Palette::Secondary)
        .Shadow(bw::Color(0, 0, 0, 0.2f), {0, -6});
    ScreenKit::Place(window, "Heart", ScreenKit::Top, {0, -165}, {80, 80})
        .Icon(bw::UiShape::Heart, Palette::Paper);

    UiNode head = ScreenKit::Label(window, "TextHead", "Your privacy", TextSize::Heading, ScreenKit::Centre,
                                   {0, 190}, {780, 110}, Palette::Ink);
    UiNode body =
        ScreenKit::Label(window, "TextBody",
                         "We use data from your device to show adverts and to make the game better. "
                         "Read how in our <color=#4D9DE0><b><link=\"privacy\">Privacy Policy</link>"
                         "</b></color>.",
                         TextSize::Body, ScreenKit::Centre, {0, -20}, {740, 300}, Palette::InkSoft);
    // The body takes the click that the link handler hit-tests.
    body.GetText()->raycastTarget = true;
    // In the normal style only the link, made bold by the text's own tags, stands out from the
    // sentence.
    body.GetText()->fontStyle = bw::Text::FontStyle::Normal;
    auto& link = body.Object().AddComponent<GDPRScreen::RichTextLinkHandlerMono>();
    link.privacyUrl = context.assets.privacyUrl;

    UiNode play = ScreenKit::ActionButton(window, "ButtonPlay", "Accept & play", ButtonStyle::Primary,
                                          ScreenKit::Bottom, {0, 150}, {660, 180}, true, bw::UiShape::Play);

    // This screen has a single layout, so there is nothing to hide for another one. The head, body
    // and button are children of the window and get their own entrances on top of its slide.
    PresetBuilder preset(screen, "ScreenPresetGDPR");
    preset.Variant(true)
        .Show(backdrop)
        .SlideIn(window, 0.0f, {0, -1600})
        .Show(head, 0.1f)
        .Show(body, 0.15f)
        .SlideIn(play, 0.25f, {0, -150});

    holder.darkBackground = backdrop;
    holder.panelGDPRWindow = window.Object();
    holder.textHead = head.Object();
    holder.textBody = body.Object();
    holder.buttonPlay = play.Object();
    holder.screenPresetGDPR = preset.Object();

    ScreenSet::Consent& set = context.set.consent;
    set.root = screen;
    set.holder = holder;
    set.privacyLink = link;
}

}  // namespace app::screens
