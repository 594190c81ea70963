/*
 * Builds the settings window: two rows with a sign, a caption and a switch, then two wide buttons.
 * Small helpers draw the signs and assemble a switch with its button and toggle component. The
 * main function places the parts, lists them in a preset, and fills two records: the holder
 * component on the screen's root, which takes whole objects, and the screen set, which takes the
 * toggle components and the sound waves. Both records are filled last, since they refer to objects
 * made earlier.
 */
#include "app/screens/layouts/SettingsLayout.h"

#include "app/screens/PresetBuilder.h"
#include "app/screens/ScreenColours.h"
#include "app/screens/ScreenContext.h"
#include "app/screens/ScreenKit.h"
#include "app/screens/ScreenSet.h"
#include "app/screens/ScreenSprites.h"
#include "package/core/OrvaneScreensName.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace app::screens {

using Packages::Scripts::Runtime::StaticFields::OrvaneScreensName;
using ui::ButtonStyle;
using ui::UiNode;
namespace Palette = ui::Palette;
namespace TextSize = ui::TextSize;
namespace SettingsScreen = Packages::Scripts::Runtime::Screens::SettingsScreen;

namespace {

// A loudspeaker: a box with a cone opening to the right.
UiNode SoundSign(bw::SceneObject& parent, bw::Vec2 position) {
    UiNode sign = ScreenKit::Place(parent, "ImageSound", ScreenKit::Centre, position, {110, 110});
    sign.Image(Palette::Secondary, bw::UiShape::Circle);
    ScreenKit::Place(sign, "Box", ScreenKit::Centre, {-24, 0}, {22, 30})
        .Image(Palette::Paper, bw::UiShape::Rounded8);
    // The play triangle points right by itself. The half turn puts its tip towards the box and its
    // wide side to the right, which makes the loudspeaker's cone.
    UiNode cone = ScreenKit::Place(sign, "Cone", ScreenKit::Centre, {-4, 0}, {50, 56});
    cone.Image(Palette::Paper, bw::UiShape::Play);
    cone.Object().Node().SetLocalEulerAngles({0, 0, 180});
    // BuildSettings looks this child up by the name "Waves" to store it in the screen set, so the
    // two names have to stay the same.
    ScreenKit::Place(sign, "Waves", ScreenKit::Centre, {30, 3}, {30, 60}).Label(")", 46, Palette::Paper);
    return sign;
}

// A phone that buzzes: a rounded frame with a short bar on either side.
UiNode HapticSign(bw::SceneObject& parent, bw::Vec2 position) {
    UiNode sign = ScreenKit::Place(parent, "ImageHaptic", ScreenKit::Centre, position, {110, 110});
    sign.Image(Colours::Violet, bw::UiShape::Circle);
    ScreenKit::Place(sign, "Phone", ScreenKit::Centre, {0, 0}, {38, 62})
        .Image(Palette::Paper, bw::UiShape::RoundedFrame16);
    ScreenKit::Place(sign, "BuzzLeft", ScreenKit::Centre, {-32, 0}, {8, 30})
        .Image(Palette::Paper, bw::UiShape::Rounded8);
    ScreenKit::Place(sign, "BuzzRight", ScreenKit::Centre, {32, 0}, {8, 30})
        .Image(Palette::Paper, bw::UiShape::Rounded8);
    return sign;
}

// A sliding switch: the track is the button and its picture, the handle slides 30 units to
// either side of the middle.
UiNode Toggle(bw::SceneObject& parent, const std::string& name, bw::Vec2 position,
              const std::shared_ptr<bw::Sprite>& on, const std::shared_ptr<bw::Sprite>& off) {
    UiNode toggle = ScreenKit::Place(parent, name, ScreenKit::Centre, position, {160, 90});
    toggle.Image(bw::Color::White(), bw::UiShape::Rounded64, true);
    // The Image call above creates the picture, and its sprite is then replaced by the tinted one.
    // The picture stays white so that the sprite's own colour shows unchanged, and slicing keeps
    // the round ends from being stretched.
    bw::Image& track = *toggle.GetImage();
    track.sprite = off;
    track.type = bw::Image::Type::Sliced;
    auto& button = toggle.Object().AddComponent<bw::Button>();
    button.targetGraphic = &track;
    // The handle starts at -30, its left position, to match the off sprite on the track. At 78
    // units wide it reaches 30 + 39 = 69 from the middle, within the track's half width of 80.
    UiNode handle = ScreenKit::Place(toggle, "Handle", ScreenKit::Centre, {-30, 0}, {78, 78});
    handle.Image(Palette::Paper, bw::UiShape::Circle).Shadow(bw::Color(0, 0, 0, 0.25f), {0, -4});
    auto& mono = toggle.Object().AddComponent<SettingsScreen::ToggleMono>();
    // The toggle component gets raw pointers to parts of the same switch, so the handle and the
    // track have to live as long as the component uses them.
    mono.SetHandle(&handle.Rect());
    mono.SetTogglePanel(&track);
    mono.SetSelfButtonComponent(&button);
    // Despite their names these two fields take sprites, not colours.
    mono.TurnOnColor = on;
    mono.TurnOffColor = off;
    return toggle;
}

}  // namespace

void BuildSettings(ScreenContext& context) {
    bw::SceneObject& screen = context.AddScreen(std::string(OrvaneScreensName::Settings));
    // The holder sits on the screen's root object and stays empty until the end of this function,
    // when the objects it refers to exist.
    auto& holder = screen.AddComponent<SettingsScreen::SettingsScreenReferenceHolderMono>();

    bw::SceneObject& backdrop = ScreenKit::Backdrop(screen, Palette::Backdrop, 0.6f);
    UiNode window = ScreenKit::Window(screen, "PanelSettingsWindow", ScreenKit::Centre, {0, 0}, {820, 800});
    context.FitWindow(window);
    UiNode title = ScreenKit::Ribbon(window, "TextSettings", "Settings", Palette::Secondary, ScreenKit::Top,
                                     {0, 0}, 520);
    UiNode close = ScreenKit::RoundButton(window, "ButtonClose", bw::UiShape::Cross, ButtonStyle::Danger,
                                          ScreenKit::TopRight, {-18, -18}, 100);

    // Both switches share these two sprites, so each is made once here and passed to both Toggle
    // calls.
    const auto on = ScreenSprites::Tinted(bw::UiShape::Rounded64, Palette::Primary, "ToggleOn");
    const auto off = ScreenSprites::Tinted(bw::UiShape::Rounded64, Palette::Muted, "ToggleOff");

    UiNode imageSound = SoundSign(window, {-270, 200});
    UiNode textSound = ScreenKit::Label(window, "TextSound", "Sound", 60, ScreenKit::Centre, {-40, 200},
                                        {300, 100}, Palette::Ink);
    textSound.GetText()->alignment = bw::TextAnchor::MiddleLeft;
    // The label was placed by its middle at -40 with a width of 300, so its left edge is at -40 -
    // 150 = -190. Moving the pivot to the left edge needs the new position -190 to keep the box in
    // place; without it the box would start at -40 and run towards the switch.
    textSound.Rect().SetPivot({0, 0.5f});
    textSound.At({-190, 200});
    UiNode toggleSound = Toggle(window, "ToggleSound", {240, 200}, on, off);

    UiNode imageHaptic = HapticSign(window, {-270, 55});
    UiNode textHaptic = ScreenKit::Label(window, "TextHaptic", "Haptics", 60, ScreenKit::Centre, {-40, 55},
                                         {300, 100}, Palette::Ink);
    textHaptic.GetText()->alignment = bw::TextAnchor::MiddleLeft;
    // The same change of pivot as for the sound caption, so both captions begin on the same
    // vertical line.
    textHaptic.Rect().SetPivot({0, 0.5f});
    textHaptic.At({-190, 55});
    UiNode toggleHaptic = Toggle(window, "ToggleHaptic", {240, 55}, on, off);

    // The two wide buttons are 155 units apart, at -115 and -270. With a height of 140 this leaves
    // 15 units between them.
    UiNode restore =
        ScreenKit::ActionButton(window, "ButtonRestore", "Restore purchases", ButtonStyle::Secondary,
                                ScreenKit::Centre, {0, -115}, {640, 140}, true, bw::UiShape::Star);
    UiNode gdpr =
        ScreenKit::ActionButton(window, "ButtonGDPR", "Privacy", ButtonStyle::Muted, ScreenKit::Centre,
                                {0, -270}, {640, 140}, true, bw::UiShape::Shield);

    // The twelve objects listed here are the same twelve that the variant below shows or slides
    // in. A new control that the preset should handle needs an entry in both places.
    std::vector<bw::SceneObject*> elements{&backdrop,
                                           &window.Object(),
                                           &title.Object(),
                                           &close.Object(),
                                           &imageSound.Object(),
                                           &textSound.Object(),
                                           &toggleSound.Object(),
                                           &imageHaptic.Object(),
                                           &textHaptic.Object(),
                                           &toggleHaptic.Object(),
                                           &restore.Object(),
                                           &gdpr.Object()};
    PresetBuilder preset(screen, "ScreenPresetSettings");
    preset.Variant(true)
        .Show(backdrop)
        .SlideIn(window, 0.0f, {0, -1500})
        .Show(title, 0.1f)
        .Show(close, 0.15f)
        .Show(imageSound, 0.1f)
        .Show(textSound, 0.1f)
        .Show(toggleSound, 0.1f)
        .Show(imageHaptic, 0.15f)
        .Show(textHaptic, 0.15f)
        .Show(toggleHaptic, 0.15f)
        .SlideIn(restore, 0.2f, {0, -100})
        .SlideIn(gdpr, 0.25f, {0, -100})
        .HideRest(elements);

    // The holder takes objects, so code that needs a button or a text from it has to get the
    // component from the object.
    holder.darkBackground = backdrop;
    holder.panelSettingsWindow = window.Object();
    holder.textSettings = title.Object();
    holder.imageSound = imageSound.Object();
    holder.textSound = textSound.Object();
    holder.imageHaptic = imageHaptic.Object();
    holder.textHaptic = textHaptic.Object();
    holder.toggleSound = toggleSound.Object();
    holder.toggleHaptic = toggleHaptic.Object();
    holder.buttonRestore = restore.Object();
    holder.buttonGDPR = gdpr.Object();
    holder.buttonClose = close.Object();
    holder.screenPresetSettings = preset.Object();

    ScreenSet::Settings& set = context.set.settings;
    set.root = screen;
    set.holder = holder;
    // Toggle returns the node and not the component, so the component is fetched again here. The
    // dereference holds because Toggle adds a ToggleMono to that very object.
    set.toggleSound = *toggleSound.Object().GetComponent<SettingsScreen::ToggleMono>();
    // If the sign has no child of that name, the set's entry for the waves is left as it was.
    if (bw::SceneNode* waves = imageSound.Object().Node().Find("Waves")) set.soundWaves = waves->Owner();
    set.toggleHaptic = *toggleHaptic.Object().GetComponent<SettingsScreen::ToggleMono>();
}

}  // namespace app::screens
