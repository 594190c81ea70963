#pragma once
// The UI's pointer dispatch of a scene, run at frame step 2 right after the layout pass. It
// takes raw pointer input from its queue (InputQueue::Main() unless set otherwise), finds the
// topmost UI target under each pointer and sends it, or its nearest ancestor that handles
// them, the pointer events: down, up, click (a press and release on the same object without
// a drag), enter, exit, and, once the pointer moved past the drag threshold, begin drag, drag
// and end drag. Made by the first canvas of a scene; `scene.System<EventSystem>()` reaches it.

#include <map>

#include "platform/core/Ref.h"
#include "platform/core/SceneSystem.h"
#include "platform/core/SpareLists.h"
#include "platform/ui/InputQueue.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/PointerHandlers.h"

namespace bw {

class Scene;
class SceneObject;

class EventSystem : public SceneSystem {
  public:
    // Presses on the same object closer together than this count as a double click.
    static constexpr double MultiClickSeconds = 0.3;

    explicit EventSystem(Scene& scene);

    // The distance a pointer must move from its press before a drag begins, in pixels at
    // the reference density (scaled by Screen::DpiScale()).
    float pixelDragThreshold = 10.0f;
    float DragThreshold() const;

    // Where raw input comes from; nullptr takes none.
    void SetInput(InputQueue* queue) { _input = queue; }
    InputQueue* Input() const { return _input; }

    void DispatchInput() override;
    // Handles one raw input at once.
    void Process(const PointerInput& input);

    UiRaycastHit Raycast(Vec2 screenPoint) const;
    bool IsPointerOverUi(Vec2 screenPoint) const { return static_cast<bool>(Raycast(screenPoint)); }
    // The state of a pointer seen so far; nullptr for an unknown one.
    const PointerEventData* Pointer(int pointerId) const;

    // Delivers a ready-made event to `target`, or to its nearest ancestor that handles this
    // kind; returns the object that received it (nullptr when none did).
    static SceneObject* Send(PointerEventKind kind, SceneObject& target, PointerEventData& data);
    // Delivers an event to the handlers on `target` itself; false when it has none.
    static bool Execute(PointerEventKind kind, SceneObject& target, PointerEventData& data);
    // The object from `from` upwards with an active, enabled handler of `kind`.
    static SceneObject* FindHandler(PointerEventKind kind, SceneObject& from);
    static bool Handles(PointerEventKind kind, const SceneObject& object);

  private:
    struct PointerState {
        PointerEventData data;
        bool down = false;
        Ref<SceneObject> lastPress;
    };

    void Press(PointerState& state, Vec2 position, PointerButton button);
    void Move(PointerState& state, Vec2 position);
    void Release(PointerState& state, Vec2 position, bool cancelled);
    void EnterExit(PointerEventData& data, SceneObject* entered);

    Scene& _scene;
    InputQueue* _input;
    // The input of the frame being processed, kept for its storage.
    std::vector<PointerInput> _taken;

    std::map<int, PointerState> _pointers;
};

}  // namespace bw
