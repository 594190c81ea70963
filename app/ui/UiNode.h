#pragma once
// A small builder for UI trees in code:
//
//     auto panel = UiNode::Stretch(screen, "Panel").Inset(40).Panel(Palette::PanelFill);
//     panel.Child("Title").Top(180, 140).Label("Level complete!", TextSize::Title);
//     panel.Child("ButtonNext").Bottom(160, 560, 170).Button("Next", ButtonStyle::Primary);
//
// Positions are in canvas units of the 1080×1920 reference canvas.

#include <string>

#include "app/ui/Theme.h"
#include "platform/core/Math.h"
#include "platform/ui/TextAnchor.h"

namespace bw {
class Button;
class Scene;
class Image;
class SceneObject;
class Text;
class UiRect;
}  // namespace bw

namespace app::ui {

class UiNode {
  public:
    // A child UI element of `parent` (which must carry a UiRect or a Canvas).
    UiNode(bw::SceneObject& parent, const std::string& name);
    static UiNode Stretch(bw::SceneObject& parent, const std::string& name);
    static UiNode Wrap(bw::SceneObject& object);

    UiNode Child(const std::string& name) const { return UiNode(*_object, name); }
    bw::SceneObject& Object() const { return *_object; }
    bw::UiRect& Rect() const;
    operator bw::SceneObject&() const { return *_object; }

    // Placement (each returns the node for chaining).
    UiNode& Anchors(bw::Vec2 min, bw::Vec2 max);
    UiNode& Pivot(bw::Vec2 pivot);
    UiNode& At(bw::Vec2 anchoredPosition);
    UiNode& Size(bw::Vec2 size);
    // Centred on the parent's centre, offset by `position`.
    UiNode& Centre(bw::Vec2 position, bw::Vec2 size);
    // Fills the parent, less `inset` on every side.
    UiNode& Fill(float inset = 0);
    // Across the top of the parent: `fromTop` to its centre line, `height` tall, `width` wide (0 = full).
    UiNode& Top(float fromTop, float height, float width = 0);
    UiNode& Bottom(float fromBottom, float width, float height);
    UiNode& Active(bool active);

    // Looks.
    UiNode& Image(bw::Color color, bw::UiShape shape = bw::UiShape::Rect, bool raycastTarget = false);
    UiNode& Panel(bw::Color color = Palette::PanelFill, bw::UiShape shape = bw::UiShape::Rounded64);
    UiNode& Icon(bw::UiShape shape, bw::Color color = bw::Color::White());
    UiNode& Label(const std::string& text, float size = TextSize::Body, bw::Color color = Palette::Ink,
                  bw::TextAnchor alignment = bw::TextAnchor::MiddleCenter, bool bold = true);
    // A button with a rounded fill and a caption child named "Text".
    UiNode& Button(const std::string& caption, ButtonStyle style = ButtonStyle::Primary,
                   float textSize = TextSize::Button);
    // A button showing an icon instead of a caption.
    UiNode& IconButton(bw::UiShape icon, ButtonStyle style = ButtonStyle::Round);
    UiNode& Outline(bw::Color color = Palette::Ink, float distance = 4);
    UiNode& Shadow(bw::Color color = bw::Color(0, 0, 0, 0.25f), bw::Vec2 offset = {0, -8});

    bw::Image* GetImage() const;
    bw::Text* GetText() const;
    bw::Button* GetButton() const;

  private:
    explicit UiNode(bw::SceneObject& object) : _object(&object) {}
    bw::SceneObject* _object;
};

// A full-screen canvas on the screens' layer, under `parent` or at the top of `scene`.
bw::SceneObject& MakeCanvas(bw::SceneObject& parent, const std::string& name, int sortingOrder);
bw::SceneObject& MakeCanvas(bw::Scene& scene, const std::string& name, int sortingOrder);

}  // namespace app::ui
