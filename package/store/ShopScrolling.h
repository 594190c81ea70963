#pragma once
// Turns the store's free horizontal scrolling into paging between shelves. It sits on the
// scroll content (the child of the scroll view whose direct children are the shelves). A
// drag longer than `MinsignificantDeltaX` moves one shelf on (dragged left) or back (dragged
// right); a shorter one falls back. Between drags the strip glides to the chosen shelf with
// a smooth step every frame. The scroll view's own drag events start and end a drag.
//
// Every opening of the store (the content switched on) resets the strip to the first shelf
// after 0.2 s, rebuilds the page marks and starts the sale badge's level count over.

#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiRect.h"

namespace Packages::Scripts::Runtime::Store {

class ShelfMark;

class ShopScrolling : public bw::Behaviour {
    BW_COMPONENT(ShopScrolling)
  public:
    static constexpr std::string_view TypeName = "Packages.Scripts.Runtime.Store.ShopScrolling";
    static constexpr float DeltaX = -240.0f;
    static constexpr float ResetDelaySeconds = 0.2f;

    ShopScrolling() = default;
    // A copy keeps the editor-set values and collects its own shelves at its start.
    ShopScrolling(const ShopScrolling& other);
    ~ShopScrolling() override;

    // Editor-set: the drag length, in canvas units, above which a drag changes the shelf.
    float MinsignificantDeltaX = 100.0f;

    // A drag of the strip begins (true) or ends (false).
    void Scroll(bool active);
    void EnableScrolling(bool enable);
    // The shelf one step from the selected one: back for turn > 0, on for turn < 0, within
    // the strip.
    int GetNextShelfId(int turn) const;
    // The shelf whose stored position is nearest to the content; the later one on a tie.
    int GetNearestShelf() const;

    const std::vector<bw::Ref<bw::SceneObject>>& Shelves() const { return _shelves; }
    int SelectedPanID() const { return _selectedShelfID; }
    // The shelf the strip glides to.
    int TargetShelfID() const { return _nextShelfIDToSelect; }
    bool IsScrolling() const { return _isScrolling; }
    bool CanScroll() const { return _canScroll; }

    void OnStart() override;
    void OnEnabled() override;
    void OnFrame() override;
    void Fields(bw::FieldVisitor& v) override;

  private:
    bw::Routine ResetAfterDelay();
    bw::Routine EndDragAfterPhysicsStep();
    void MoveToFirstShelf();
    float ContentX() const;
    void SetContentX(float x);
    void Unsubscribe();

    float _snapSpeed = 10.0f;
    float _stopSpeed = 0.0f;
    bw::Ref<bw::ScrollView> _scrollRect;
    std::vector<bw::Ref<bw::SceneObject>> _shelves;
    std::vector<bw::Vec2> _shelvesPos;
    bw::Ref<bw::UiRect> _contentRect;
    bw::Vec2 _contentVector{0, 0};
    // The scene's ShelfMark (held as a behaviour: its header includes this one).
    bw::Ref<bw::Behaviour> _shelfMark;
    int _selectedShelfID = 0;
    int _nextShelfIDToSelect = 0;
    float _scrollVelocity = 0.0f;
    float _deltaXPOsition = 0.0f;
    float _startDeltaXPOsition = 0.0f;
    int _lastSignificantScrollVelocity = 0;
    bool _isScrolling = false;
    bool _canScroll = true;

    bw::Ref<bw::ScrollView> _subscribedView;
    bw::Subscription _beginDrag = 0;
    bw::Subscription _endDrag = 0;
};

}  // namespace Packages::Scripts::Runtime::Store
