/*
 * Builds the pieces that screens are put together from, such as windows, labels, buttons, badges
 * and signs, as nodes under a given parent. Nearly all of them go through Place, which pins an
 * element to a single anchor point by its middle, so a position is the offset of the element's
 * centre from that anchor. Edges and many shadows take their colour from the fill through Darker.
 * Captions that may grow use best fit between a full size and a lower limit.
 */
#include "app/screens/ScreenKit.h"

#include <algorithm>
#include <cmath>

#include "app/screens/ScreenAnimations.h"
#include "art/icons/Icons.h"
#include "package/core/DarkBackground.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace app::screens {

using ui::ButtonStyle;
using ui::UiNode;
namespace Palette = ui::Palette;
namespace TextSize = ui::TextSize;

namespace {

// How far past its parent's edges a full-screen picture reaches, in canvas units.
constexpr float Overreach = 600.0f;

// Scales the three colour channels and leaves alpha alone, so a translucent fill gets an equally
// translucent edge.
bw::Color Darker(bw::Color c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}

}  // namespace

UiNode ScreenKit::Place(bw::SceneObject& parent, const std::string& name, bw::Vec2 anchor, bw::Vec2 position,
                        bw::Vec2 size) {
    UiNode node(parent, name);
    // With both anchors on one point the size is absolute and does not follow the parent's.
    node.Anchors(anchor, anchor).Pivot({0.5f, 0.5f}).Size(size).At(position);
    return node;
}

bw::SceneObject& ScreenKit::Backdrop(bw::SceneObject& screen, bw::Color color, float maxAlpha,
                                     bool blocksTouches) {
    UiNode backdrop = UiNode::Stretch(screen, "DarkBackground");
    UiNode image = UiNode::Stretch(backdrop, "Image");
    // The screen is fitted into the safe area, so the picture has to reach past it to cover the
    // display's edges as well. It starts fully transparent; the component added to its parent
    // below holds the colour and the highest alpha.
    image.Fill(-Overreach).Image(color.WithAlpha(0.0f), bw::UiShape::Rect, blocksTouches);
    auto& dark = backdrop.Object().AddComponent<Packages::Scripts::Runtime::Screens::DarkBackground>();
    dark.SetBackdropColor(color);
    dark.SetMaxAlpha(maxAlpha);
    dark.SetDimmingSpeed(0.08f);
    return backdrop;
}

UiNode ScreenKit::Background(bw::SceneObject& screen, const std::string& name, bw::Color color) {
    UiNode background = UiNode::Stretch(screen, name);
    // Reaches past the safe area like the backdrop's picture, but is opaque from the start if its
    // colour is, and takes touches unconditionally.
    background.Fill(-Overreach).Image(color, bw::UiShape::Rect, true);
    return background;
}

UiNode ScreenKit::Window(bw::SceneObject& parent, const std::string& name, bw::Vec2 anchor, bw::Vec2 position,
                         bw::Vec2 size) {
    UiNode window = Place(parent, name, anchor, position, size);
    // The shadow falls 16 units below the given size, which the default overhang of
    // ScreenContext::FitWindow leaves room for.
    window.Image(Palette::PanelFill, bw::UiShape::Rounded64, true)
        .Outline(Palette::PanelEdge, 7)
        .Shadow(bw::Color(0, 0, 0, 0.28f), {0, -16});
    return window;
}

UiNode ScreenKit::Ribbon(bw::SceneObject& parent, const std::string& name, const std::string& text,
                         bw::Color color, bw::Vec2 anchor, bw::Vec2 position, float width) {
    // Only the width is the caller's choice; the height is fixed, so a long text has to shrink to
    // fit.
    UiNode ribbon = Place(parent, name, anchor, position, {width, 130});
    ribbon.Image(color, bw::UiShape::Rounded64)
        .Outline(Darker(color, 0.72f), 5)
        .Shadow(bw::Color(0, 0, 0, 0.25f), {0, -10});
    UiNode label(ribbon, "Text");
    label.Fill(10).Label(text, TextSize::Heading, Palette::Paper).Shadow(Darker(color, 0.55f), {0, -5});
    bw::Text& shown = *label.GetText();
    shown.resizeTextForBestFit = true;
    shown.resizeTextMaxSize = static_cast<int>(TextSize::Heading);
    shown.resizeTextMinSize = static_cast<int>(TextSize::Heading * 0.55f);
    return ribbon;
}

UiNode ScreenKit::Heading(bw::SceneObject& parent, const std::string& name, const std::string& text,
                          float textSize, bw::Vec2 anchor, bw::Vec2 position, bw::Vec2 size,
                          bw::Color color) {
    // Label already sets up the shrinking of long texts, so a heading only adds its edge and
    // shadow.
    UiNode heading = Label(parent, name, text, textSize, anchor, position, size, color);
    heading.Outline(Palette::Ink, 5).Shadow(bw::Color(0, 0, 0, 0.35f), {0, -8});
    return heading;
}

UiNode ScreenKit::Label(bw::SceneObject& parent, const std::string& name, const std::string& text,
                        float textSize, bw::Vec2 anchor, bw::Vec2 position, bw::Vec2 size, bw::Color color) {
    UiNode label = Place(parent, name, anchor, position, size);
    label.Label(text, textSize, color);
    // A longer text (a bigger number, a translation) shrinks instead of losing its end.
    bw::Text& shown = *label.GetText();
    // A text size of 100 may shrink to 55 before anything is lost.
    shown.resizeTextForBestFit = true;
    shown.resizeTextMaxSize = static_cast<int>(textSize);
    shown.resizeTextMinSize = static_cast<int>(textSize * 0.55f);
    return label;
}

UiNode ScreenKit::ActionButton(bw::SceneObject& parent, const std::string& name, const std::string& caption,
                               ButtonStyle style, bw::Vec2 anchor, bw::Vec2 position, bw::Vec2 size,
                               bool withIcon, bw::UiShape icon, const std::string& widestCaption) {
    UiNode button = Place(parent, name, anchor, position, size);
    button.Button(caption, style);
    const ui::ButtonLook look = ui::LookOf(style);
    if (style != ButtonStyle::Ghost && style != ButtonStyle::Round)
        button.Outline(Darker(look.fill, 0.75f), 5);
    // The caption is found by its child name, "Text". Without such a child the caption steps are
    // skipped and the icon is still placed.
    bw::SceneObject* text =
        button.Object().Node().Find("Text") ? &button.Object().Node().Find("Text")->Owner() : nullptr;
    if (text) {
        if (auto* label = text->GetComponent<bw::Text>()) {
            label->resizeTextForBestFit = true;
            label->resizeTextMaxSize = static_cast<int>(TextSize::Button);
            label->resizeTextMinSize = 28;
        }
    }
    if (withIcon) {
        // The icon and the caption are centred together as one group.
        const float side = size.y * 0.52f;
        const float gap = size.y * 0.12f;
        // Stands in when there is no label to measure; the cap further down brings it within the
        // free room.
        float textWidth = size.x;
        bw::Text* label = text ? text->GetComponent<bw::Text>() : nullptr;
        if (label) {
            const std::string shown = label->text;
            // Measures with the widest caption the button is to show and then puts the real one
            // back, so the icon's place also suits captions set later.
            if (!widestCaption.empty()) label->text = widestCaption;
            // The width is taken at the label's plain font size, so best fit stays off until the
            // new maximum is known.
            label->resizeTextForBestFit = false;
            textWidth = label->PreferredWidth() + 12;
            label->text = shown;
            // A caption too long for one line at full size is set smaller rather than broken.
            const float room = size.x - 56 - side - gap;
            if (textWidth > room) {
                // Text width goes roughly with font size: 350 units in a room of 280 turn size 50
                // into 40. Rounding down keeps the result from exceeding the room.
                label->fontSize = std::floor(label->fontSize * room / textWidth);
                textWidth = room;
            }
            // The reduced size becomes the new maximum; with the old one, best fit could enlarge
            // the caption again.
            label->resizeTextMaxSize = static_cast<int>(label->fontSize);
            label->resizeTextForBestFit = true;
        }
        textWidth = std::min(textWidth, size.x - 56 - side - gap);
        const float group = side + gap + textWidth;
        // On a 400 by 100 button with 200 units of text, side is 52, gap 12 and group 264. The
        // icon's centre lands at -106 and the caption's at 32, so the group spans -132 to 132.
        Place(button, "Icon", Centre, {(side - group) * 0.5f, 0}, {side, side}).Icon(icon, look.text);
        if (text) {
            UiNode captionNode = UiNode::Wrap(*text);
            // Replaces the caption's own layout with a box as wide as the measured text, since the
            // centring sum holds only for that width.
            captionNode.Anchors(Centre, Centre)
                .Pivot({0.5f, 0.5f})
                .Size({textWidth, size.y - 16})
                .At({(group - textWidth) * 0.5f, 0});
        }
    }
    return button;
}

UiNode ScreenKit::RoundButton(bw::SceneObject& parent, const std::string& name,
                              std::optional<bw::UiShape> icon, ButtonStyle style, bw::Vec2 anchor,
                              bw::Vec2 position, float diameter) {
    UiNode button = Place(parent, name, anchor, position, {diameter, diameter});
    const ui::ButtonLook look = ui::LookOf(style);
    // The image has to exist before the button component is set up, because it becomes the
    // button's target graphic.
    button.Image(look.fill, bw::UiShape::Circle, true).Shadow(bw::Color(0, 0, 0, 0.25f), {0, -8});
    if (style != ButtonStyle::Round) button.Outline(Darker(look.fill, 0.75f), 5);
    auto& clickable = button.Object().AddComponent<bw::Button>();
    clickable.targetGraphic = button.GetImage();
    // An inset of 22 % on each side leaves the icon 56 % of the diameter. Without an icon the face
    // stays empty, free for a sign such as PauseSign's.
    if (icon) UiNode(button, "Icon").Fill(diameter * 0.22f).Icon(*icon, look.text);
    return button;
}

UiNode ScreenKit::TileButton(bw::SceneObject& parent, const std::string& name, bw::UiShape icon,
                             const std::string& caption, bw::Color fill, bw::Vec2 anchor, bw::Vec2 position,
                             float side) {
    UiNode tile = Place(parent, name, anchor, position, {side, side});
    tile.Image(fill, bw::UiShape::Rounded32, true)
        .Outline(Darker(fill, 0.72f), 5)
        .Shadow(bw::Color(0, 0, 0, 0.25f), {0, -8});
    auto& clickable = tile.Object().AddComponent<bw::Button>();
    clickable.targetGraphic = tile.GetImage();
    // On a tile of side 200 the icon is 104 units wide and its lower edge lies 72 above the tile's
    // bottom. The caption takes 8 to 56, which leaves 16 units between them.
    Place(tile, "Icon", Centre, {0, side * 0.12f}, {side * 0.52f, side * 0.52f}).Icon(icon, Palette::Paper);
    // The caption's box is 20 units wider than the tile on either side, giving longer words some
    // room.
    UiNode text = Place(tile, "Text", Bottom, {0, side * 0.16f}, {side + 40, 48});
    text.Label(caption, TextSize::Small - 4, Palette::Paper).Shadow(Darker(fill, 0.5f), {0, -3});
    return tile;
}

UiNode ScreenKit::QuietButton(bw::SceneObject& parent, const std::string& name, const std::string& caption,
                              bw::Vec2 anchor, bw::Vec2 position, bw::Color color) {
    UiNode button = Place(parent, name, anchor, position, {460, 110});
    button.Button(caption, ButtonStyle::Ghost, TextSize::Body);
    // Colour and weight are set after Button has made the caption, so that they override the
    // style's own.
    if (bw::SceneNode* text = button.Object().Node().Find("Text")) {
        if (auto* label = text->Owner().GetComponent<bw::Text>()) {
            label->color = color;
            label->fontStyle = bw::Text::FontStyle::Normal;
        }
    }
    return button;
}

UiNode ScreenKit::AdBadge(bw::SceneObject& button, const std::string& name) {
    // The centre sits 4 units inside the top right corner, so the badge sticks out 32 units past
    // both edges.
    UiNode badge = Place(button, name, {1, 1}, {-4, -4}, {72, 72});
    badge.Image(Palette::Accent, bw::UiShape::Circle).Outline(Palette::Paper, 5);
    // A play triangle has its weight on the left, so it is moved 3 units right to look centred.
    Place(badge, "Film", Centre, {3, 0}, {34, 34}).Icon(bw::UiShape::Play, Palette::Paper);
    return badge;
}

UiNode ScreenKit::NoticeDot(bw::SceneObject& button, const std::string& name) {
    UiNode dot = Place(button, name, {1, 1}, {-10, -10}, {56, 56});
    dot.Image(Palette::Danger, bw::UiShape::Circle).Outline(Palette::Paper, 4);
    Place(dot, "Text", Centre, {0, 0}, {56, 56}).Label("!", TextSize::Small, Palette::Paper);
    return dot;
}

void ScreenKit::PauseSign(bw::SceneObject& parent, bw::Color color) {
    UiNode sign = UiNode::Stretch(parent, "Icon");
    sign.Fill(0);
    // Each bar spans 5 to 27 units from the middle, which leaves a gap of 10 between them.
    Place(sign, "BarLeft", Centre, {-16, 0}, {22, 62}).Image(color, bw::UiShape::Rounded8);
    Place(sign, "BarRight", Centre, {16, 0}, {22, 62}).Image(color, bw::UiShape::Rounded8);
}

void ScreenKit::RestartSign(bw::SceneObject& parent, bw::Color color) {
    UiNode sign = UiNode::Stretch(parent, "Icon");
    sign.Fill(0);
    Place(sign, "Loop", Centre, {0, 0}, {66, 66}).Image(color, bw::UiShape::Ring);
    // The head's centre is about 34 units from the middle, close to the loop's outer radius of 33,
    // so it sits on the ring at the upper right.
    UiNode head = Place(sign, "Head", Centre, {22, 26}, {34, 34});
    head.Image(color, bw::UiShape::Play);
}

UiNode ScreenKit::Rays(bw::SceneObject& parent, const std::string& name, bw::Vec2 anchor, bw::Vec2 position,
                       float size, bw::Color color) {
    UiNode rays = Place(parent, name, anchor, position, {size, size});
    Place(rays, "Glow", Centre, {0, 0}, {size * 0.8f, size * 0.8f}).Icon(bw::UiShape::Glow, color);
    constexpr int Count = 10;
    for (int i = 0; i < Count; ++i) {
        // Each bar runs through the centre and shows as two opposite rays. Ten bars turned over
        // half a circle, 18 degrees apart, therefore give twenty evenly spaced rays.
        UiNode ray = Place(rays, "Ray" + std::to_string(i + 1), Centre, {0, 0}, {size, size * 0.05f});
        ray.Image(bw::Color(1, 1, 1, 0.07f), bw::UiShape::Rounded32);
        ray.Object().Node().SetLocalEulerAngles({0, 0, 180.0f / Count * static_cast<float>(i)});
    }
    // At 18 degrees per second the bars move on by one gap each second.
    rays.Object().AddComponent<bw::AnimationController>().SetController(ScreenAnimations::Spin(18.0f));
    return rays;
}

UiNode ScreenKit::DiamondAmount(bw::SceneObject& parent, const std::string& name, const std::string& amount,
                                bw::Vec2 anchor, bw::Vec2 position, float height) {
    // All parts scale with the height: at 100 the pill is 320 wide, the gem covers 10 to 100 from
    // the left, and the text runs from 105 to 290.
    UiNode pill = Place(parent, name, anchor, position, {height * 3.2f, height});
    pill.Image(bw::Color(0.1f, 0.12f, 0.25f, 0.55f), bw::UiShape::Rounded64);
    Place(pill, "Gem", {0, 0.5f}, {height * 0.55f, 0}, {height * 0.9f, height * 0.9f})
        .Icon(art::Icons::Gem());
    UiNode text = UiNode::Stretch(pill, "Text");
    text.Rect().SetOffsetMin({height * 1.05f, 0});
    text.Rect().SetOffsetMax({-height * 0.3f, 0});
    text.Label(amount, height * 0.5f, Palette::Paper).Shadow(bw::Color(0, 0, 0, 0.4f), {0, -4});
    return pill;
}

}  // namespace app::screens
