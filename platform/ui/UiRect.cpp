/*
 * Turns anchors, pivot, anchored position and size delta into a size and a local node position,
 * and reads moves of the node back into the anchored position. Sync does the reading and Apply the
 * writing; Apply remembers what it wrote so that Sync can spot a move by other code. Setters end
 * in Apply, which goes on to the UI children when the rectangle changed. Sizes and parent
 * rectangles are cached, and two counters shared by all rectangles tell when they are stale.
 */
#include "platform/ui/UiRect.h"

#include <cmath>
#include <limits>

#include "platform/core/SceneNode.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"

namespace bw {
namespace {

// Grows whenever a rectangle appears, goes or changes its size settings, so cached parent
// lookups and sizes are worked out again.
std::uint64_t g_generation = 1;
// Grows only when a rectangle appears or goes (parent lookups).
std::uint64_t g_population = 1;

Vec2 Lerp(Vec2 a, Vec2 b, Vec2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}

bool Finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

UiRect::UiRect() {
    ++g_generation;
    ++g_population;
}

// The caches for parts, parent and size keep their defaults, since the source's entries describe
// another object. What was last written is copied along.
UiRect::UiRect(const UiRect& other)
    : Component(other),
      _anchorMin(other._anchorMin),
      _anchorMax(other._anchorMax),
      _pivot(other._pivot),
      _anchoredPosition(other._anchoredPosition),
      _sizeDelta(other._sizeDelta),
      _hasWritten(other._hasWritten),
      _dataDriven(other._dataDriven),
      _writtenLocal(other._writtenLocal),
      _writtenReference(other._writtenReference),
      _writtenParentId(other._writtenParentId),
      _appliedRect(other._appliedRect) {
    ++g_generation;
    ++g_population;
}

UiRect::~UiRect() {
    ++g_generation;
    ++g_population;
}

UiRect* UiRect::ParentRect() const {
    const SceneNode* parent = Node().Parent();
    // The node pointer alone is not enough: a parent that gains or loses its rectangle stays the
    // same node, and the population count shows it.
    if (parent != _parentNodeCache || _parentCacheGeneration != g_population ||
        (_parentRectCache.WasDestroyed())) {
        _parentNodeCache = parent;
        _parentCacheGeneration = g_population;
        _parentRectCache = parent ? parent->Owner().GetComponent<UiRect>() : nullptr;
    }
    return _parentRectCache.Get();
}

std::uint64_t UiRect::ParentId() const {
    const SceneNode* parent = Node().Parent();
    return parent ? parent->Owner().InstanceId() : 0;
}

// The result is in the parent's space, with the parent's pivot as origin. A parent 200 wide with
// pivot 0.5 starts at -100; anchors 0 and 1 with an own pivot of 0.25 give -100 + 200 * 0.25 =
// -50. Without a parent rectangle the anchored position equals the local position.
Vec2 UiRect::AnchorReference() const {
    const UiRect* parent = ParentRect();
    if (!parent) return {0, 0};
    const Rectangle p = parent->Rect();
    return p.Min() + p.Size() * Lerp(_anchorMin, _anchorMax, _pivot);
}

void UiRect::Sync() const {
    const Vec3 local = Node().LocalPosition();
    const Vec2 xy{local.x, local.y};
    if (!_hasWritten) {
        // Before the first write, data (anchored position loaded with the fields) wins; code
        // that placed the node of a new element before the rectangle saw it wins otherwise.
        if (!_dataDriven && (xy.x != 0 || xy.y != 0)) _anchoredPosition = xy - AnchorReference();
        return;
    }
    if (xy == _writtenLocal) return;
    const bool sameParent = ParentId() == _writtenParentId;
    // Under the same parent the reference of the last write counts, as the parent may have been
    // resized since. Written at -40 with reference -50 and moved to -20, the element gets 30, even
    // if the reference is now -100. After a change of parent the old reference means nothing.
    _anchoredPosition = xy - (sameParent ? _writtenReference : AnchorReference());
}

void UiRect::Apply(bool children) {
    Sync();
    const Vec2 reference = AnchorReference();
    const Vec2 target = reference + _anchoredPosition;
    SceneNode& node = Node();
    const Vec3 local = node.LocalPosition();
    if (local.x != target.x || local.y != target.y) node.SetLocalPosition({target.x, target.y, local.z});
    _hasWritten = true;
    _writtenLocal = target;
    _writtenReference = reference;
    _writtenParentId = ParentId();

    const Rectangle rect = Rect();
    // Children depend on this rectangle only through its size and pivot; a mere move reaches them
    // through the node hierarchy, so they need no new positions.
    if (rect == _appliedRect) return;
    _appliedRect = rect;
    // The new rectangle is already recorded, so a caller passing false must place the children
    // itself: the next Apply sees no change.
    if (!children) return;
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        if (auto* child = node.Child(i).Owner().GetComponent<UiRect>()) child->Apply(true);
    }
}

Vec2 UiRect::AnchoredPosition() const {
    Sync();
    return _anchoredPosition;
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    Sync();
    _anchoredPosition = position;
    Apply();
}

void UiRect::SetAnchorMin(Vec2 anchor) {
    SetAnchors(anchor, _anchorMax);
}

void UiRect::SetAnchorMax(Vec2 anchor) {
    SetAnchors(_anchorMin, anchor);
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    // An unchanged value may be skipped only after the first write; before it, the node still has
    // to be placed.
    if (_hasWritten && min == _anchorMin && max == _anchorMax) return;
    Sync();
    _anchorMin = min;
    _anchorMax = max;
    ++g_generation;
    Apply();
}

void UiRect::SetPivot(Vec2 pivot) {
    if (_hasWritten && pivot == _pivot) return;
    Sync();
    _pivot = pivot;
    Apply();
}

void UiRect::SetSizeDelta(Vec2 size) {
    if (_hasWritten && size == _sizeDelta) return;
    Sync();
    _sizeDelta = size;
    ++g_generation;
    Apply();
}

Vec2 UiRect::OffsetMin() const {
    return AnchoredPosition() - _sizeDelta * _pivot;
}

Vec2 UiRect::OffsetMax() const {
    return AnchoredPosition() + _sizeDelta * (Vec2{1, 1} - _pivot);
}

void UiRect::SetOffsetMin(Vec2 offset) {
    Sync();
    // Moves the lower-left corner and keeps the upper-right one. With anchored 10, size delta 100
    // and pivot 0.5 the offsets are -40 and 60; setting the minimum to -20 gives change 20, size
    // delta 80, anchored 20, and the maximum is still 20 + 40 = 60.
    const Vec2 change = offset - (_anchoredPosition - _sizeDelta * _pivot);
    _sizeDelta -= change;
    ++g_generation;
    _anchoredPosition += change * (Vec2{1, 1} - _pivot);
    Apply();
}

void UiRect::SetOffsetMax(Vec2 offset) {
    Sync();
    // From the same start, a maximum of 80 gives size delta 120 and anchored 20, so the minimum
    // stays -40.
    const Vec2 change = offset - (_anchoredPosition + _sizeDelta * (Vec2{1, 1} - _pivot));
    _sizeDelta += change;
    ++g_generation;
    _anchoredPosition += change * _pivot;
    Apply();
}

Vec2 UiRect::Size() const {
    const void* parentNode = Node().Parent();
    // A stretched child depends on its ancestors, so one change anywhere makes all cached sizes
    // stale. Code that changes anchors or size delta must raise the generation, or old sizes are
    // returned here.
    if (_sizeGeneration == g_generation && _sizeParentCache == parentNode) return _sizeCache;
    const UiRect* parent = ParentRect();
    const Vec2 parentSize = parent ? parent->Size() : Vec2{0, 0};
    // A parent 800 wide, anchors 0 and 1 and a size delta of -20 give 780.
    _sizeCache = parentSize * (_anchorMax - _anchorMin) + _sizeDelta;
    _sizeGeneration = g_generation;
    _sizeParentCache = parentNode;
    return _sizeCache;
}

const UiParts& UiRect::Parts() const {
    const auto& components = Owner().Components();
    const Component* last = components.empty() ? nullptr : components.back().get();
    if (components.size() == _partsCount && _partsLast.Get() == last) return _parts;
    _parts = UiParts{};
    for (const auto& owned : components) {
        Component* c = owned.get();
        if (auto* graphic = dynamic_cast<Graphic*>(c)) {
            // A third graphic gets no slot, yet if it is a Text it can still become the text part.
            if (_parts.graphicCount < UiParts::MaxGraphics) _parts.graphics[_parts.graphicCount++] = graphic;
            if (auto* text = dynamic_cast<Text*>(c); text && !_parts.text) _parts.text = text;
        } else if (auto* effect = dynamic_cast<const Shadow*>(c)) {
            if (_parts.effectCount < UiParts::MaxEffects) _parts.effects[_parts.effectCount++] = effect;
        } else if (auto* group = dynamic_cast<CanvasGroup*>(c)) {
            if (!_parts.group) _parts.group = group;
        } else if (auto* mask = dynamic_cast<RectMask*>(c)) {
            if (!_parts.mask) _parts.mask = mask;
        } else if (auto* layout = dynamic_cast<LayoutGroup*>(c)) {
            if (!_parts.layout) _parts.layout = layout;
        } else if (auto* element = dynamic_cast<LayoutElement*>(c)) {
            if (!_parts.element) _parts.element = element;
        } else if (auto* fitter = dynamic_cast<ContentSizeFitter*>(c)) {
            if (!_parts.fitter) _parts.fitter = fitter;
        }
    }
    _partsCount = components.size();
    _partsLast = last ? const_cast<Component*>(last) : nullptr;
    return _parts;
}

Rectangle UiRect::Rect() const {
    const Vec2 size = Size();
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Rectangle UiRect::RectInParent() const {
    const Rectangle r = Rect();
    const Vec2 origin = AnchorReference() + AnchoredPosition();
    return {origin.x + r.x, origin.y + r.y, r.width, r.height};
}

void UiRect::GetWorldCorners(Vec3 corners[4]) const {
    // Writes the node although the method is const, so that the corners follow the current values;
    // ancestors are not applied.
    const_cast<UiRect*>(this)->Apply();
    const Rectangle r = Rect();
    const SceneNode& node = Node();
    corners[0] = node.TransformPoint({r.x, r.y, 0});
    corners[1] = node.TransformPoint({r.x, r.YMax(), 0});
    corners[2] = node.TransformPoint({r.XMax(), r.YMax(), 0});
    corners[3] = node.TransformPoint({r.XMax(), r.y, 0});
}

Rectangle UiRect::ScreenRect() const {
    Vec3 c[4];
    GetWorldCorners(c);
    Vec2 min{c[0].x, c[0].y};
    Vec2 max = min;
    for (int i = 1; i < 4; ++i) {
        min = glm::min(min, Vec2{c[i].x, c[i].y});
        max = glm::max(max, Vec2{c[i].x, c[i].y});
    }
    return Rectangle::FromMinMax(min, max);
}

bool UiRect::ScreenPointToLocal(Vec2 screenPoint, Vec2& local) const {
    const_cast<UiRect*>(this)->Apply();
    const SceneNode& node = Node();
    const Mat4& world = node.LocalToWorld();
    // A flattened node has no inverse. The determinant is a volume, so a uniform scale below about
    // 0.0001 already counts as zero.
    if (std::abs(glm::determinant(world)) < 1e-12f) return false;
    // The ray goes into the screen (+z) through the point; it meets the element's plane.
    const Vec3 origin = Vec3(world[3]);
    const Vec3 normal = Vec3(world[2]);
    const Vec3 rayStart{screenPoint.x, screenPoint.y, 0};
    const Vec3 rayDir{0, 0, 1};
    const float facing = glm::dot(normal, rayDir);
    if (std::abs(facing) < 1e-6f) return false;
    // For an unrotated element at z 5 this gives t = 5, and x and y stay as they are; t may also
    // be negative.
    const float t = glm::dot(origin - rayStart, normal) / facing;
    const Vec3 hit = rayStart + rayDir * t;
    const Vec3 p = node.InverseTransformPoint(hit);
    if (!Finite(p)) return false;
    local = {p.x, p.y};
    return true;
}

bool UiRect::ContainsScreenPoint(Vec2 screenPoint) const {
    // Most elements are far from the point: their screen box says so without an inverse.
    const Rectangle r = Rect();
    const Mat4& world = Node().LocalToWorld();
    Vec2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 max = -min;
    for (const Vec2 corner : {r.Min(), Vec2{r.x, r.YMax()}, r.Max(), Vec2{r.XMax(), r.y}}) {
        const Vec4 p = world * Vec4(corner.x, corner.y, 0.0f, 1.0f);
        min = glm::min(min, Vec2{p.x, p.y});
        max = glm::max(max, Vec2{p.x, p.y});
    }
    // The slack grows with the box so that rounding does not lose points on the edge: 0.151 pixels
    // for a 100 x 50 box. The exact test follows.
    const float slack = 1e-3f * (1.0f + std::abs(max.x - min.x) + std::abs(max.y - min.y));
    if (screenPoint.x < min.x - slack || screenPoint.x > max.x + slack || screenPoint.y < min.y - slack ||
        screenPoint.y > max.y + slack) {
        return false;
    }
    Vec2 local;
    return ScreenPointToLocal(screenPoint, local) && r.Contains(local);
}

void UiRect::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    const UiRect* parent = ParentRect();
    const float parentSize = parent ? parent->Size()[i] : 0.0f;
    Vec2 delta = _sizeDelta;
    // Solves the size formula for the delta: parent 800, anchors 0 and 1 and a wanted size of 300
    // give -500.
    delta[i] = size - parentSize * (_anchorMax[i] - _anchorMin[i]);
    SetSizeDelta(delta);
}

void UiRect::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    Sync();
    const int axis = (edge == Edge::Left || edge == Edge::Right) ? 0 : 1;
    const bool end = edge == Edge::Right || edge == Edge::Top;
    const float anchor = end ? 1.0f : 0.0f;
    _anchorMin[axis] = anchor;
    _anchorMax[axis] = anchor;
    _sizeDelta[axis] = size;
    // With both anchors on one edge the size delta is the size itself. Inset 10, size 100 and
    // pivot 0.5 put the pivot at 60 from the left edge, or at -60 from the right.
    _anchoredPosition[axis] = end ? -inset - size * (1.0f - _pivot[axis]) : inset + size * _pivot[axis];
    ++g_generation;
    Apply();
}

UiRect& UiRect::Create(SceneObject& parent, std::string name) {
    SceneObject& object = parent.CreateChild(std::move(name));
    object.SetLayer(parent.Layer());
    UiRect& rect = object.AddComponent<UiRect>();
    rect.Apply();
    return rect;
}

void UiRect::Fields(FieldVisitor& v) {
    // Makes Sync keep the loaded anchored position before the first write, even when the node
    // already stands elsewhere.
    _dataDriven = true;
    ++g_generation;
    v("anchorMin", _anchorMin);
    v("anchorMax", _anchorMax);
    v("anchoredPosition", _anchoredPosition);
    v("sizeDelta", _sizeDelta);
    v("pivot", _pivot);
}

}  // namespace bw
