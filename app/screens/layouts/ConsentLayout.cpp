/*
 * Builds the consent screen: a dimmed backdrop and one window with a shield, a heading, a body
 * text holding a link, and the play button. The link is handled by a component on the body text
 * itself, which gets its address from the context's assets. A single preset brings the window in
 * and its contents shortly after. The holder and the screen set then receive references to the
 * parts.
 */
#include "app/screens/layouts/ConsentLayout.h"

#include "app/screens/PresetBuilder.h"
#include "app/screens/ScreenContext.h"
#include "app/screens/ScreenKit.h"
#include "app/screens/ScreenSet.h"
#include "package/core/OrvaneScreensName.h"
#include "package/screens/GDPRScreenReferenceHolderMono.h"
#include "package/screens/RichTextLinkHandlerMono.h"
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
    // On its side the window is wider and lower: the text runs in longer lines.
    const bool wide = context.landscape;
    UiNode window = ScreenKit::Window(screen, "PanelGDPRWindow", ScreenKit::Centre, {0, wide ? -10.0f : 0.0f},
                                      wide ? bw::Vec2{1240, 780} : bw::Vec2{860, 980});
    context.FitWindow(window, 0.0f);
    const float shield = wide ? 150.0f : 190.0f;
    ScreenKit::Place(window, "Shield", ScreenKit::Top, {0, wide ? -115.0f : -170.0f}, {shield, shield})
        .Icon(bw::UiShape::Shield, Palette::Secondary)
        .Shadow(bw::Color(0, 0, 0, 0.2f), {0, -6});
    // The heart is sized from the shield, 0.42 of its width: about 80 upright and 63 on its side.
    // It is added after the shield so that it lies on top.
    ScreenKit::Place(window, "Heart", ScreenKit::Top, {0, wide ? -111.0f : -165.0f},
                     {shield * 0.42f, shield * 0.42f})
        .Icon(bw::UiShape::Heart, Palette::Paper);

    UiNode head = ScreenKit::Label(window, "TextHead", "Your privacy", TextSize::Heading, ScreenKit::Centre,
                                   {0, wide ? 140.0f : 190.0f}, {780, 110}, Palette::Ink);
    UiNode body =
        ScreenKit::Label(window, "TextBody",
                         "We use data from your device to show adverts and to make the game better. "
                         "Read how in our <color=#4D9DE0><b><link=\"privacy\">Privacy Policy</link>"
                         "</b></color>.",
                         TextSize::Body, ScreenKit::Centre, {0, wide ? -25.0f : -20.0f},
                         wide ? bw::Vec2{1080, 200} : bw::Vec2{740, 300}, Palette::InkSoft);
    // The body takes the click that the link handler hit-tests.
    body.GetText()->raycastTarget = true;
    // Plain as a base, so that the bold tag in the text makes just the link stand out.
    body.GetText()->fontStyle = bw::Text::FontStyle::Normal;
    auto& link = body.Object().AddComponent<GDPRScreen::RichTextLinkHandlerMono>();
    // The text carries only the link's id, "privacy"; the address is kept in the assets and can
    // change without touching the wording.
    link.privacyUrl = context.assets.privacyUrl;

    UiNode play = ScreenKit::ActionButton(window, "ButtonPlay", "Accept & play", ButtonStyle::Primary,
                                          ScreenKit::Bottom, {0, wide ? 125.0f : 150.0f}, {660, 180}, true,
                                          bw::UiShape::Play);

    PresetBuilder preset(screen, "ScreenPresetGDPR");
    // The heading, body and button are children of the window, so they ride up with it; the
    // button's own slide of 150 is added to that. Nothing here alternates with anything else, so
    // no HideRest is needed.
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
    // The link handler is passed on by itself because it sits on the body text, not on the
    // screen's root as the holder does.
    set.privacyLink = link;
}

}  // namespace app::screens
