#pragma once
// What a finger can reach on the screen now: the elements that answer a tap (buttons that are
// interactable, and other click handlers), switched on, inside the window, visible enough to
// be seen and not under anything else, each with the point a tap lands on. The autopilot, the
// monkey and the tests tap only these, and the monkey's "way out" rule counts them.
//
//     for (const Reach::Target& t : Reach::Targets(scene))
//         input.PointerDown(t.point), input.PointerUp(t.point);
//
// A point is reachable when the topmost UI element under it leads to the element: the element
// itself or something inside it that passes the tap up to it.

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace bw {
class Scene;
}

namespace app {

class Reach {
  public:
    // Alpha below which an element (its graphic, times every group above it) counts as unseen.
    static constexpr float VisibleAlpha = 0.5f;

    struct Target {
        bw::Ref<bw::SceneObject> object;
        bw::Vec2 point{0, 0};
    };

    // Every element a tap can reach now, in drawing order (bottom first).
    static std::vector<Target> Targets(bw::Scene& scene);
    // Whether a tap can reach anything at all now (stops at the first it finds).
    static bool AnyTarget(bw::Scene& scene);
    // Where a tap reaches `element` now (the middle of its rectangle); nothing when it is off,
    // outside the window, unseen, covered, or answers no tap.
    static std::optional<bw::Vec2> PointOn(bw::Scene& scene, const bw::SceneObject& element);
    // The element's path from its topmost ancestor, "a/b/c", as Scene::Find takes it.
    static std::string PathOf(const bw::SceneObject& element);
    // Whether `element` is switched on, inside the window and seen (not whether it is covered).
    static bool Shown(const bw::SceneObject& element);
};

}  // namespace app
