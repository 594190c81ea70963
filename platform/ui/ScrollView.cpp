/*
 * Moves a content rectangle by its anchored position in answer to drags, velocity or a wanted
 * normalised position. UpdateBounds measures view and content in the view's space, and
 * CalculateOffset reads those cached bounds, so callers refresh them first. Drag events place the
 * content directly, while OnLateFrame glides or springs it, measures the drag's velocity for use
 * after release, and reports changes. The _dragging flag, set in OnBeginDrag and cleared in
 * OnEndDrag, keeps the frame step from working against the pointer.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiRect.h"

namespace bw {

// Approaches viewSize but stays below it, so the content resists more the farther it is pulled: in
// a 200-unit view, 100 units over give about 43. The sign follows `over`.
float ScrollView::RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    const float magnitude = (1.0f - 1.0f / ((std::abs(over) * 0.55f / viewSize) + 1.0f)) * viewSize;
    return over < 0 ? -magnitude : magnitude;
}

// The polynomial stands in for exp(x), so decay stays between 0 and 1 however long the frame.
// `velocity` is read and written, and the caller has to keep it between calls.
float ScrollView::SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = dt > 0 ? (output - target) / dt : 0;
    }
    return output;
}

UiRect* ScrollView::ViewRect() const {
    if (UiRect* v = viewport.Get()) return v;
    return GetComponent<UiRect>();
}

// Without a view the cached bounds stay as they were; without content the content bounds become
// empty.
void ScrollView::UpdateBounds() {
    UiRect* view = ViewRect();
    UiRect* c = content.Get();
    if (!view) return;
    _viewBounds = view->Rect();
    if (!c) {
        _contentBounds = {};
        return;
    }
    Vec3 corners[4];
    c->GetWorldCorners(corners);
    Vec2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 max = -min;
    for (const Vec3& corner : corners) {
        const Vec3 p = view->Node().InverseTransformPoint(corner);
        min = glm::min(min, Vec2{p.x, p.y});
        max = glm::max(max, Vec2{p.x, p.y});
    }
    Vec2 center = (min + max) * 0.5f;
    Vec2 size = max - min;
    // Content smaller than the view rests by its pivot.
    const Vec2 excess = _viewBounds.Size() - size;
    const Vec2 pivot = c->Pivot();
    // Widens the bounds to the view's size, so the spare room doesn't count as a gap. Content 60
    // wide with pivot 0 in a 100-wide view has excess 40: the centre moves right by 20, the left
    // edge stays and the bounds extend to the right.
    for (int axis = 0; axis < 2; ++axis) {
        if (excess[axis] > 0) {
            center[axis] -= excess[axis] * (pivot[axis] - 0.5f);
            size[axis] = _viewBounds.Size()[axis];
        }
    }
    _contentBounds = {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
}

Rectangle ScrollView::ViewBounds() {
    UpdateBounds();
    return _viewBounds;
}

Rectangle ScrollView::ContentBounds() {
    UpdateBounds();
    return _contentBounds;
}

// Returns the correction that, added to a move of `delta`, makes the content cover the view again;
// zero on a locked axis. With the view at 0..100 and content at -200..100, a delta.x of -30 puts
// the right edge at 70 and gives +30.
Vec2 ScrollView::CalculateOffset(Vec2 delta) const {
    Vec2 offset{0, 0};
    if (movementType == MovementType::Unrestricted) return offset;
    Vec2 min = _contentBounds.Min();
    Vec2 max = _contentBounds.Max();
    if (horizontal) {
        min.x += delta.x;
        max.x += delta.x;
        if (min.x > _viewBounds.x) {
            offset.x = _viewBounds.x - min.x;
        } else if (max.x < _viewBounds.XMax()) {
            offset.x = _viewBounds.XMax() - max.x;
        }
    }
    if (vertical) {
        min.y += delta.y;
        max.y += delta.y;
        if (max.y < _viewBounds.YMax()) {
            offset.y = _viewBounds.YMax() - max.y;
        } else if (min.y > _viewBounds.y) {
            offset.y = _viewBounds.y - min.y;
        }
    }
    return offset;
}

// A locked axis keeps its present coordinate. The bounds are refreshed after a move because later
// steps read the cache.
void ScrollView::SetContentAnchoredPosition(Vec2 position) {
    UiRect* c = content.Get();
    if (!c) return;
    const Vec2 current = c->AnchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position != current) {
        c->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

void ScrollView::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    _velocity = {0, 0};
}

void ScrollView::OnBeginDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left || !IsActiveAndEnabled()) return;
    UiRect* view = ViewRect();
    UiRect* c = content.Get();
    if (!view || !c) return;
    UpdateBounds();
    _pointerStartLocal = {0, 0};
    // The press point, so the content follows the finger from where it went down.
    view->ScreenPointToLocal(e.pressPosition, _pointerStartLocal);
    _contentStartPosition = c->AnchoredPosition();
    _dragging = true;
    onBeginDrag.Invoke(e);
}

void ScrollView::OnDrag(PointerEventData& e) {
    if (!_dragging || e.button != PointerButton::Left || !IsActiveAndEnabled()) return;
    UiRect* view = ViewRect();
    UiRect* c = content.Get();
    if (!view || !c) return;
    Vec2 local;
    if (!view->ScreenPointToLocal(e.position, local)) return;
    UpdateBounds();
    // Measured from the start of the drag instead of adding up steps, so damping from earlier
    // events doesn't accumulate.
    Vec2 position = _contentStartPosition + (local - _pointerStartLocal);
    const Vec2 offset = CalculateOffset(position - c->AnchoredPosition());
    // Puts the content at its bound first. Elastic movement then gives back a damped part of the
    // excess; it is subtracted because `offset` points back inside.
    position += offset;
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, _viewBounds.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, _viewBounds.height);
    }
    SetContentAnchoredPosition(position);
    onDrag.Invoke(e);
}

void ScrollView::OnEndDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    const bool was = _dragging;
    _dragging = false;
    if (was) onEndDrag.Invoke(e);
}

void ScrollView::OnLateFrame() {
    UiRect* c = content.Get();
    if (!c) return;
    UiLayout::RefreshTree(c->Owner());
    UpdateBounds();
    const float dt = Time::UnscaledDeltaTime();
    const Vec2 offset = CalculateOffset({0, 0});
    if (dt > 0 && !_dragging && (offset != Vec2{0, 0} || _velocity != Vec2{0, 0})) {
        Vec2 position = c->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && offset[axis] != 0) {
                float speed = _velocity[axis];
                position[axis] =
                    SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
                if (std::abs(speed) < 1) speed = 0;
                _velocity[axis] = speed;
            } else if (inertia) {
                // Raising to the power dt makes the slowdown independent of frame rate: at 0.135,
                // two half-second steps of about 0.367 leave the same as one full second.
                _velocity[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(_velocity[axis]) < 1) _velocity[axis] = 0;
                position[axis] += _velocity[axis] * dt;
            } else {
                _velocity[axis] = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            position += CalculateOffset(position - c->AnchoredPosition());
        }
        SetContentAnchoredPosition(position);
    }
    const Vec2 now = c->AnchoredPosition();
    // Blends the measured speed in gradually to smooth out jitter: a dt of 0.02 takes in a fifth
    // of the difference. The cap keeps frames longer than 0.1 s from overshooting the measured
    // value.
    if (_dragging && inertia && dt > 0 && _hasPrevious) {
        const Vec2 measured = (now - _previousPosition) / dt;
        _velocity = _velocity + (measured - _velocity) * std::min(1.0f, dt * 10.0f);
    }
    if (!_hasPrevious || _previousView != _viewBounds || _previousContent != _contentBounds ||
        _previousPosition != now) {
        // The first frame after enabling only records the state, as there is nothing to compare it
        // with.
        if (_hasPrevious) onValueChanged.Invoke(NormalizedPosition());
        _hasPrevious = true;
        _previousView = _viewBounds;
        _previousContent = _contentBounds;
        _previousPosition = now;
    }
}

// Forgetting the previous position also keeps a velocity from being measured across the time spent
// disabled.
void ScrollView::OnDisabled() {
    _dragging = false;
    _velocity = {0, 0};
    _hasPrevious = false;
}

// Content that fits the view gives 0 or 1 instead of dividing by zero. With the view at 0..100 and
// content at -50..250 the result is 50 / 200 = 0.25.
float ScrollView::NormalizedAxis(int axis) {
    UpdateBounds();
    const float contentSize = _contentBounds.Size()[axis];
    const float viewSize = _viewBounds.Size()[axis];
    const float contentMin = _contentBounds.Min()[axis];
    const float viewMin = _viewBounds.Min()[axis];
    if (contentSize - viewSize <= 1e-4f) return viewMin > contentMin ? 1.0f : 0.0f;
    return (viewMin - contentMin) / (contentSize - viewSize);
}

float ScrollView::HorizontalNormalizedPosition() {
    return NormalizedAxis(0);
}
float ScrollView::VerticalNormalizedPosition() {
    return NormalizedAxis(1);
}
Vec2 ScrollView::NormalizedPosition() {
    return {NormalizedAxis(0), NormalizedAxis(1)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

// Inverse of NormalizedAxis: shifts the anchored position by the difference between the wanted and
// the present minimum edge. Values outside 0..1 are not clamped. A shift of 0.01 or less is
// skipped and leaves the velocity alone.
void ScrollView::SetNormalizedPosition(float value, int axis) {
    UiRect* c = content.Get();
    if (!c) return;
    UpdateBounds();
    const float hidden = _contentBounds.Size()[axis] - _viewBounds.Size()[axis];
    const float wantedMin = _viewBounds.Min()[axis] - value * hidden;
    Vec2 anchored = c->AnchoredPosition();
    const float target = anchored[axis] + wantedMin - _contentBounds.Min()[axis];
    if (std::abs(anchored[axis] - target) > 0.01f) {
        anchored[axis] = target;
        c->SetAnchoredPosition(anchored);
        _velocity[axis] = 0;
        UpdateBounds();
    }
}

void ScrollView::Fields(FieldVisitor& v) {
    v("content", content);
    v("viewport", viewport);
    v("horizontal", horizontal);
    v("vertical", vertical);
    v("movementType", movementType);
    v("elasticity", elasticity);
    v("inertia", inertia);
    v("decelerationRate", decelerationRate);
    v("onValueChanged", onValueChanged);
}

}  // namespace bw
