#pragma once
// Plays a pointer script (PointerScript.h) into a scene, each event in the first frame at or
// after its time, as a finger would: through the scene's event system, onto whatever is on top
// under the pointer, blocked by backdrops as real touches are. A tap on a named element lands
// at the element's middle; one that lands on something else, or names an element that is not
// on screen, is logged as an error. A relaunch is left for the runner that owns the launches.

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

// Where a script has got to; it carries over from one load of the scene to the next, and
// from one launch to the next.
struct PointerScriptCursor {
    PointerScript script;
    std::size_t next = 0;
    bw::Vec2 pointer{0, 0};
    // The script's time at which the launch playing it now began.
    double launchStart = 0.0;

    // The script's time now.
    double Now() const;
    // The next event is a relaunch whose time has come.
    bool RelaunchDue() const;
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
    void Tap(const ScriptedPointerEvent& event);
    void Touch(const ScriptedPointerEvent& event);

    bw::Scene& _scene;
    std::shared_ptr<PointerScriptCursor> _cursor;
};

}  // namespace app
