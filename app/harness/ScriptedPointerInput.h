#pragma once
// Delivers a pointer script to the race's input surface in the frame's input step, each event
// in the first frame at or after its time. The pointer starts in the middle of the screen and
// moves by each event's dx and dy.

#include <cstddef>

#include "app/harness/PointerScript.h"
#include "platform/core/SceneSystem.h"
#include "platform/ui/PointerEventData.h"

namespace bw {
class Scene;
}

namespace app {

class ScriptedPointerInput : public bw::SceneSystem {
  public:
    explicit ScriptedPointerInput(bw::Scene& scene) : _scene(scene) {}

    void SetScript(PointerScript script);
    std::size_t Delivered() const { return _next; }
    std::size_t Remaining() const { return _script.Events().size() - _next; }

    void DispatchInput() override;

  private:
    bw::Scene& _scene;
    PointerScript _script;
    std::size_t _next = 0;
    bw::PointerEventData _pointer;
};

}  // namespace app
