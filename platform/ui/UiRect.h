#pragma once
// The rectangle of a UI element, placed relative to its parent's rectangle by anchors, a
// pivot, an anchored position and a size delta. It drives the local position of its node,
// so the world position of a UI object is meaningful: under a screen-space canvas, world
// units are screen pixels. Node scale and rotation apply to drawing and hit testing.
//
// Size = parent size x (anchorMax - anchorMin) + sizeDelta; the pivot sits at
// anchoredPosition from the reference point between the anchors (lerp by the pivot).
// Code that moves the node directly (SetPosition, SetLocalPosition) is picked up: the
// anchored position follows the node.

#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/Rectangle.h"
#include "platform/ui/UiParts.h"

namespace bw {

class SceneObject;

class UiRect : public Component {
    BW_COMPONENT(UiRect)
  public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Bottom, Top };

    UiRect();
    UiRect(const UiRect& other);
    ~UiRect() override;

    Vec2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vec2 anchor);
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vec2 anchor);
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 size);
    // Lower-left and upper-right corners relative to the lower-left and upper-right anchors.
    Vec2 OffsetMin() const;
    void SetOffsetMin(Vec2 offset);
    Vec2 OffsetMax() const;
    void SetOffsetMax(Vec2 offset);

    // Its rectangle in its own space (origin at the pivot), in canvas units.
    Rectangle Rect() const;
    Vec2 Size() const;
    // Its rectangle in its parent's space.
    Rectangle RectInParent() const;
    // Corners in world space (screen pixels under a screen-space canvas): lower left,
    // upper left, upper right, lower right.
    void GetWorldCorners(Vec3 corners[4]) const;
    // Bounding box of the world corners.
    Rectangle ScreenRect() const;
    // The point of its plane under `screenPoint`, in its own space; false when the plane is
    // edge-on or the node's scale is zero.
    bool ScreenPointToLocal(Vec2 screenPoint, Vec2& local) const;
    bool ContainsScreenPoint(Vec2 screenPoint) const;

    // Sets the size along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors one edge to the same edge of the parent, `inset` away, with `size` along it.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The rectangle of the parent node; nullptr when the parent is not a UI element.
    UiRect* ParentRect() const;
    // Writes the node's local position from the rectangle's values and, when `children` is
    // set and the rectangle changed, does the same for the UI children below.
    void Apply(bool children = true);

    // The UI components on this object.
    const UiParts& Parts() const;

    // A new UI element under `parent` (same layer), with default anchors and a 100 x 100 size.
    static UiRect& Create(SceneObject& parent, std::string name);

    void Fields(FieldVisitor& v) override;
    void OnCreated() override { Apply(); }
    void OnEnabled() override { Apply(); }

  private:
    // Picks up node moves made by other code since the rectangle last wrote the node.
    void Sync() const;
    Vec2 AnchorReference() const;
    std::uint64_t ParentId() const;

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    mutable Vec2 _anchoredPosition{0, 0};
    Vec2 _sizeDelta{100, 100};

    // What the rectangle last wrote into the node, to tell its own writes from others'.
    mutable bool _hasWritten = false;
    mutable bool _dataDriven = false;
    Vec2 _writtenLocal{0, 0};
    Vec2 _writtenReference{0, 0};
    std::uint64_t _writtenParentId = 0;
    Rectangle _appliedRect;

    mutable UiParts _parts;
    mutable std::size_t _partsCount = static_cast<std::size_t>(-1);
    mutable Ref<Component> _partsLast;
    mutable const void* _sizeParentCache = nullptr;
    mutable std::uint64_t _sizeGeneration = 0;
    mutable Vec2 _sizeCache{0, 0};

    mutable const void* _parentNodeCache = nullptr;
    mutable Ref<UiRect> _parentRectCache;
    mutable std::uint64_t _parentCacheGeneration = 0;
};

}  // namespace bw
