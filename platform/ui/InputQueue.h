#pragma once
// Raw pointer input waiting for the next frame: the window, the headless harness and tests
// put presses, moves and releases here (screen pixels, origin lower left, y up), and the
// scene's event system takes them in frame step 2. Several pointers (touches) can be down
// at once; each has its id.

#include <cstddef>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/PointerEventData.h"

namespace bw {

struct PointerInput {
    enum class Kind { Down, Move, Up, Cancel };
    Kind kind = Kind::Move;
    int pointerId = PointerEventData::MouseId;
    Vec2 position{0, 0};
    PointerButton button = PointerButton::Left;
};

class InputQueue {
  public:
    // The oldest input goes when more than this waits (no event system takes it).
    static constexpr std::size_t Capacity = 1024;

    // The queue the window and the harness fill: the current platform context's.
    static InputQueue& Main();

    void PointerDown(Vec2 position, int pointerId = PointerEventData::MouseId,
                     PointerButton button = PointerButton::Left);
    void PointerMove(Vec2 position, int pointerId = PointerEventData::MouseId);
    void PointerUp(Vec2 position, int pointerId = PointerEventData::MouseId,
                   PointerButton button = PointerButton::Left);
    // The system took the touch away (no click, the drag ends).
    void PointerCancel(int pointerId);
    void Push(const PointerInput& input);

    // A point given from the top-left corner (y down, as windows count) in screen pixels.
    static Vec2 FromTopLeft(Vec2 point);

    std::vector<PointerInput> Take();
    // Moves what waits into `into` (emptied first); the two lists swap their storage, so a
    // caller that keeps its list allocates nothing in a steady stream of input.
    void TakeInto(std::vector<PointerInput>& into);
    bool Empty() const { return _items.empty(); }
    std::size_t Size() const { return _items.size(); }
    void Clear() { _items.clear(); }

  private:
    std::vector<PointerInput> _items;
};

}  // namespace bw
