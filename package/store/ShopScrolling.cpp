/*
 * Pages the shelf strip by moving the content rectangle. OnStart collects the shelf positions and
 * subscribes to the scroll view's drag events, which reach Scroll; OnFrame then measures the drag
 * while _isScrolling is set and, once it is cleared, picks a target shelf and glides there. The
 * drag handlers and OnFrame share the start position, the measured distance and that flag.
 * Enabling the component also sets the flag, so no glide runs until a drag has ended.
 */
#include "package/store/ShopScrolling.h"

#include <algorithm>
#include <cmath>

#include "package/store/SaleImageView.h"
#include "package/store/ShelfMark.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace Packages::Scripts::Runtime::Store {
namespace {

float SmoothStep(float from, float to, float t) {
    // The clamp keeps a large step from overshooting the target. For t = 0.2 the weight is 3 *
    // 0.04 - 2 * 0.008 = 0.104, about a tenth of the way.
    t = std::clamp(t, 0.0f, 1.0f);
    const float s = -2.0f * t * t * t + 3.0f * t * t;
    return to * s + from * (1.0f - s);
}

}  // namespace

// Subscription ids are left out on purpose: a copy holding them would remove the original's
// handlers when destroyed.
ShopScrolling::ShopScrolling(const ShopScrolling& other)
    : bw::Behaviour(other),
      MinsignificantDeltaX(other.MinsignificantDeltaX),
      _snapSpeed(other._snapSpeed),
      _stopSpeed(other._stopSpeed) {}

ShopScrolling::~ShopScrolling() {
    // The handlers capture this, so they must not outlive the object.
    Unsubscribe();
}

void ShopScrolling::Unsubscribe() {
    if (bw::ScrollView* view = _subscribedView.Get()) {
        view->onBeginDrag.Unsubscribe(_beginDrag);
        view->onEndDrag.Unsubscribe(_endDrag);
    }
    _subscribedView = nullptr;
    _beginDrag = _endDrag = 0;
}

void ShopScrolling::OnStart() {
    _shelfMark = static_cast<bw::Behaviour*>(GetScene()->FindObjectOf<ShelfMark>());
    bw::SceneObject* parent = Owner().Parent();
    _scrollRect = parent ? parent->GetComponent<bw::ScrollView>() : nullptr;
    _contentRect = GetComponent<bw::UiRect>();

    _shelves.clear();
    _shelvesPos.clear();
    const bw::SceneNode& node = Node();
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        bw::SceneObject& shelf = node.Child(i).Owner();
        // Inactive children are skipped, so shelf ids count active shelves and can differ from
        // child indices.
        if (!shelf.ActiveInHierarchy()) continue;
        const bw::Vec3 p = shelf.Node().LocalPosition();
        _shelves.emplace_back(shelf);
        // Stored x is 240 minus the shelf's x, and users add DeltaX to get the resting place: a
        // shelf at 820 is stored as -580 and rests at -820.
        _shelvesPos.push_back({-DeltaX - p.x, -p.y});
    }
    MoveToFirstShelf();

    Unsubscribe();
    if (bw::ScrollView* view = _scrollRect.Get()) {
        _subscribedView = view;
        _beginDrag = view->onBeginDrag.Subscribe([this](const bw::PointerEventData&) { Scroll(true); });
        _endDrag = view->onEndDrag.Subscribe([this](const bw::PointerEventData&) { Scroll(false); });
    }
}

void ShopScrolling::OnEnabled() {
    EnableScrolling(true);
    SaleImageView::ResetCompletedLevels();
    StartRoutine(ResetAfterDelay());
}

bw::Routine ShopScrolling::ResetAfterDelay() {
    co_await bw::Wait::Seconds(ResetDelaySeconds);
    if (auto* marks = static_cast<ShelfMark*>(_shelfMark.Get())) marks->Set();
    MoveToFirstShelf();
}

void ShopScrolling::MoveToFirstShelf() {
    _nextShelfIDToSelect = 0;
    if (_shelvesPos.empty()) return;
    _contentVector.x = _shelvesPos[0].x + DeltaX;
    SetContentX(_contentVector.x);
}

float ShopScrolling::ContentX() const {
    const bw::UiRect* content = _contentRect.Get();
    return content ? content->AnchoredPosition().x : 0.0f;
}

void ShopScrolling::SetContentX(float x) {
    if (bw::UiRect* content = _contentRect.Get()) content->SetAnchoredPosition({x, _contentVector.y});
}

void ShopScrolling::EnableScrolling(bool enable) {
    _canScroll = _isScrolling = enable;
    if (bw::ScrollView* view = _scrollRect.Get()) view->SetEnabled(enable);
}

void ShopScrolling::Scroll(bool active) {
    if (active) {
        _startDeltaXPOsition = ContentX();
        // Drops the delayed end of an earlier drag, which would otherwise clear _isScrolling in
        // the middle of this one.
        StopAllRoutines();
        _isScrolling = true;
        if (bw::ScrollView* view = _scrollRect.Get()) view->inertia = true;
    } else {
        StartRoutine(EndDragAfterPhysicsStep());
    }
}

bw::Routine ShopScrolling::EndDragAfterPhysicsStep() {
    co_await bw::Wait::NextPhysicsStep{};
    _isScrolling = false;
    // Inertia goes off so that the scroll view does not push against the glide.
    if (bw::ScrollView* view = _scrollRect.Get()) view->inertia = false;
}

int ShopScrolling::GetNextShelfId(int turn) const {
    const int last = static_cast<int>(_shelves.size()) - 1;
    if (turn > 0) return std::max(_selectedShelfID - 1, 0);
    // The inner max keeps the result at 0 when there are no shelves and last is -1.
    if (turn < 0) return std::min(_selectedShelfID + 1, std::max(last, 0));
    return _selectedShelfID;
}

int ShopScrolling::GetNearestShelf() const {
    const float x = ContentX();
    int nearest = 0;
    float best = 0.0f;
    for (std::size_t i = 0; i < _shelvesPos.size(); ++i) {
        // Compares with the stored x, without DeltaX. At rest on -820, shelves at 0, 820 and 1640
        // are 1060, 240 and 580 away, so the middle one wins.
        const float distance = std::abs(x - _shelvesPos[i].x);
        if (i == 0 || distance <= best) {
            best = distance;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

void ShopScrolling::OnFrame() {
    if (!_canScroll || _shelvesPos.empty()) return;
    if (const bw::ScrollView* view = _scrollRect.Get()) _scrollVelocity = std::abs(view->Velocity().x);

    _lastSignificantScrollVelocity = 0;
    if (_startDeltaXPOsition != 0.0f && !_isScrolling) {
        // A drag has just ended (0 is the value for no pending drag).
        _startDeltaXPOsition = 0.0f;
        // Uses the distance from the last frame of the drag. From -820 to -950 it is 130, above
        // the default 100, so turn is -1 and the next shelf is chosen; a shorter drag keeps the
        // old target and the strip glides back.
        if (std::abs(_deltaXPOsition) > MinsignificantDeltaX) {
            const int turn = _deltaXPOsition > 0.0f ? -1 : 1;
            _lastSignificantScrollVelocity = turn;
            _nextShelfIDToSelect = GetNextShelfId(turn);
        }
    }

    if (_isScrolling) {
        _deltaXPOsition = _startDeltaXPOsition - ContentX();
        return;
    }

    const int target = std::clamp(_nextShelfIDToSelect, 0, static_cast<int>(_shelvesPos.size()) - 1);
    // Each frame starts from the current position, so the glide slows down as the remaining
    // distance shrinks.
    _contentVector.x =
        SmoothStep(ContentX(), _shelvesPos[target].x + DeltaX, _snapSpeed * bw::Time::FixedDelta());
    SetContentX(_contentVector.x);
    _selectedShelfID = GetNearestShelf();
}

void ShopScrolling::Fields(bw::FieldVisitor& v) {
    v("MinsignificantDeltaX", MinsignificantDeltaX);
    v("_snapSpeed", _snapSpeed);
    v("_stopSpeed", _stopSpeed);
}

}  // namespace Packages::Scripts::Runtime::Store
