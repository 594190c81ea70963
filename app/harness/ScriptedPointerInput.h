#pragma once
// Delivers a pointer script to the race's input surface in the frame's input step, each event
// in the first frame at or after its time. The pointer starts in the middle of the screen and
// moves by each event's dx and dy. A tap goes to the named element of the screens instead.

#include <cstddef>
#include <memory>
#include <string>

#include "app/harness/PointerScript.h"
#include "platform/core/SceneSystem.h"
#include "platform/ui/PointerEventData.h"

namespace bw {
class Scene;
}

namespace app {

// Where a script has got to; it carries over from one load of the scene to the next.
struct PointerScriptCursor {
    PointerScript script;
    std::size_t next = 0;
    bw::PointerEventData pointer;
};

// A cursor at the start of `script`, its pointer in the middle of the screen as it is now.
std::shared_ptr<PointerScriptCursor> StartPointerScript(PointerScript script);

class ScriptedPointerInput : public bw::SceneSystem {
  public:
    explicit ScriptedPointerInput(bw::Scene& scene) : _scene(scene) {}
    void SetScript(PointerScript script);
    // Goes on with a script begun in an earlier load.
    void SetCursor(std::shared_ptr<PointerScriptCursor> cursor) { _cursor = std::move(cursor); }
    const std::shared_ptr<PointerScriptCursor>& Cursor() const { return _cursor; }
    std::size_t Delivered() const { return _cursor ? _cursor->next : 0; }
    std::size_t Remaining() const { return _cursor ? _cursor->script.Events().size() - _cursor->next : 0; }
    void DispatchInput() override;

  private:
    void Tap(const std::string& target);

    bw::Scene& _scene;
    std::shared_ptr<PointerScriptCursor> _cursor;
};

}  // namespace app
