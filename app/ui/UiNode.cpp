/*
 * Wraps a scene object in a small handle whose setters place it, give it graphics or turn it into
 * a button, and return the handle so that calls can be chained. The handle keeps only a pointer:
 * copies of it work on the same object, and dropping one leaves the object in the scene. Image and
 * Label reuse a component that is already there, while Button, Outline and Shadow add a new one on
 * every call. Positions count upwards, so offsets from the top are negative.
 */
#include "app/ui/UiNode.h"

#include "art/GameLayers.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace app::ui {

UiNode::UiNode(bw::SceneObject& parent, const std::string& name)
    : _object(&bw::UiRect::Create(parent, name).Owner()) {}

UiNode UiNode::Stretch(bw::SceneObject& parent, const std::string& name) {
    UiNode node(parent, name);
    node.Fill();
    return node;
}

// Creates nothing. The object must already have a UiRect before a placing method is called,
// because Rect dereferences what it finds.
UiNode UiNode::Wrap(bw::SceneObject& object) {
    return UiNode(object);
}

bw::UiRect& UiNode::Rect() const {
    return *_object->GetComponent<bw::UiRect>();
}

UiNode& UiNode::Anchors(bw::Vec2 min, bw::Vec2 max) {
    Rect().SetAnchors(min, max);
    return *this;
}

UiNode& UiNode::Pivot(bw::Vec2 pivot) {
    Rect().SetPivot(pivot);
    return *this;
}

UiNode& UiNode::At(bw::Vec2 anchoredPosition) {
    Rect().SetAnchoredPosition(anchoredPosition);
    return *this;
}

// Sets the size relative to the anchors: the full size when both anchors are one point, otherwise
// an amount added to the stretched span.
UiNode& UiNode::Size(bw::Vec2 size) {
    Rect().SetSizeDelta(size);
    return *this;
}

UiNode& UiNode::Centre(bw::Vec2 position, bw::Vec2 size) {
    Rect().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    Rect().SetPivot({0.5f, 0.5f});
    Rect().SetSizeDelta(size);
    Rect().SetAnchoredPosition(position);
    return *this;
}

UiNode& UiNode::Fill(float inset) {
    Rect().SetAnchors({0, 0}, {1, 1});
    Rect().SetPivot({0.5f, 0.5f});
    // The inset is taken off at both ends, hence the doubling: an inset of 12 in a parent 300 wide
    // gives 300 - 24 = 276.
    Rect().SetSizeDelta({-2 * inset, -2 * inset});
    Rect().SetAnchoredPosition({0, 0});
    return *this;
}

// A width of zero or less stretches the node across its parent. The pivot is the centre, so
// fromTop reaches the middle of the node: 100 with a height of 80 puts its upper edge 60 below the
// parent's top.
UiNode& UiNode::Top(float fromTop, float height, float width) {
    if (width <= 0) {
        Rect().SetAnchors({0, 1}, {1, 1});
        Rect().SetSizeDelta({0, height});
    } else {
        Rect().SetAnchors({0.5f, 1}, {0.5f, 1});
        Rect().SetSizeDelta({width, height});
    }
    Rect().SetPivot({0.5f, 0.5f});
    Rect().SetAnchoredPosition({0, -fromTop});
    return *this;
}

// Takes the width before the height, the reverse of Top, and has no stretched form. fromBottom is
// likewise measured to the node's centre.
UiNode& UiNode::Bottom(float fromBottom, float width, float height) {
    Rect().SetAnchors({0.5f, 0}, {0.5f, 0});
    Rect().SetPivot({0.5f, 0.5f});
    Rect().SetSizeDelta({width, height});
    Rect().SetAnchoredPosition({0, fromBottom});
    return *this;
}

UiNode& UiNode::Active(bool active) {
    _object->SetActive(active);
    return *this;
}

UiNode& UiNode::Image(bw::Color color, bw::UiShape shape, bool raycastTarget) {
    bw::Image* image = GetImage();
    if (!image) image = &_object->AddComponent<bw::Image>();
    image->sprite = bw::UiShapes::Get(shape);
    // This is a range test on the enum's order, so a shape inserted between these two is drawn
    // sliced.
    const bool sliced = shape >= bw::UiShape::Rounded8 && shape <= bw::UiShape::RoundedFrame32;
    image->type = sliced ? bw::Image::Type::Sliced : bw::Image::Type::Simple;
    // Sliced shapes and the plain rectangle fill whatever size they are given. The others keep
    // their proportions, so a star in a wide box is not distorted.
    image->preserveAspect = !sliced && shape != bw::UiShape::Rect;
    image->color = color;
    image->raycastTarget = raycastTarget;
    return *this;
}

// Adds a shadow on every call, so a second call to recolour a panel would stack another one.
UiNode& UiNode::Panel(bw::Color color, bw::UiShape shape) {
    Image(color, shape, true);  // a panel keeps touches from reaching what lies behind it
    return Shadow(bw::Color(0, 0, 0, 0.18f), {0, -12});
}

UiNode& UiNode::Icon(bw::UiShape shape, bw::Color color) {
    return Image(color, shape, false);
}

UiNode& UiNode::Label(const std::string& text, float size, bw::Color color, bw::TextAnchor alignment,
                      bool bold) {
    bw::Text* label = GetText();
    if (!label) label = &_object->AddComponent<bw::Text>();
    label->text = text;
    label->fontSize = size;
    label->color = color;
    label->alignment = alignment;
    label->fontStyle = bold ? bw::Text::FontStyle::Bold : bw::Text::FontStyle::Normal;
    // Text lets touches through, so a caption does not take the press from the button beneath it.
    label->raycastTarget = false;
    return *this;
}

UiNode& UiNode::Button(const std::string& caption, ButtonStyle style, float textSize) {
    const ButtonLook look = LookOf(style);
    // Must come before targetGraphic is set, since GetImage returns the image added here.
    Image(look.fill, look.shape, true);
    if (style != ButtonStyle::Ghost) Shadow(bw::Color(0, 0, 0, 0.22f), {0, -10});
    auto& button = _object->AddComponent<bw::Button>();
    button.targetGraphic = GetImage();
    // An empty caption makes no text child, which IconButton relies on to put an icon there
    // instead.
    if (!caption.empty()) {
        UiNode text(*_object, "Text");
        text.Fill(12).Label(caption, textSize, look.text);
    }
    return *this;
}

UiNode& UiNode::IconButton(bw::UiShape icon, ButtonStyle style) {
    Button("", style);
    // The inset counts on each side: a node 100 wide gets an icon box of 40 when round and 64
    // otherwise.
    UiNode(*_object, "Icon").Fill(style == ButtonStyle::Round ? 30 : 18).Icon(icon, LookOf(style).text);
    return *this;
}

UiNode& UiNode::Outline(bw::Color color, float distance) {
    auto& outline = _object->AddComponent<bw::Outline>();
    outline.effectColor = color;
    outline.effectDistance = {distance, -distance};
    return *this;
}

UiNode& UiNode::Shadow(bw::Color color, bw::Vec2 offset) {
    auto& shadow = _object->AddComponent<bw::Shadow>();
    shadow.effectColor = color;
    shadow.effectDistance = offset;
    return *this;
}

// Returns null when the object has no image, which is how Image decides whether to add one.
// GetText serves Label in the same way.
bw::Image* UiNode::GetImage() const {
    return _object->GetComponent<bw::Image>();
}
bw::Text* UiNode::GetText() const {
    return _object->GetComponent<bw::Text>();
}
bw::Button* UiNode::GetButton() const {
    return _object->GetComponent<bw::Button>();
}

namespace {
// Turns a bare object into a canvas. The UiRect is added here because these objects do not come
// from the UiNode constructor, which would have created one.
bw::SceneObject& SetUpCanvas(bw::SceneObject& object, int sortingOrder) {
    object.SetLayer(art::GameLayers::UIScreen);
    object.AddComponent<bw::UiRect>();
    auto& canvas = object.AddComponent<bw::Canvas>();
    canvas.sortingOrder = sortingOrder;
    return object;
}
}  // namespace

bw::SceneObject& MakeCanvas(bw::SceneObject& parent, const std::string& name, int sortingOrder) {
    return SetUpCanvas(parent.CreateChild(name), sortingOrder);
}

// Creates the canvas directly in the scene instead of under a parent object. Either form returns
// the plain object, which Wrap can turn into a handle.
bw::SceneObject& MakeCanvas(bw::Scene& scene, const std::string& name, int sortingOrder) {
    return SetUpCanvas(scene.CreateObject(name), sortingOrder);
}

}  // namespace app::ui
