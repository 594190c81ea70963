#include "platform/ui/UiRaycaster.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/UiRect.h"

namespace bw {
namespace {

struct Walker {
    Vec2 point{0.0f};
    int sortingOrder = 0;
    int canvasIndex = 0;
    int depth = 0;
    struct Found {
        UiRaycastHit hit;
        int canvasIndex;
    };
    std::vector<Found> found;
    // Only the topmost hit is wanted: each hit is above the ones found before it (canvases come
    // lowest first, and within one the later graphic is drawn over the earlier).
    bool topmostOnly = false;
    UiRaycastHit topmost;

    void Walk(SceneObject& object, bool blocks, bool isRoot) {
        if (!object.ActiveInHierarchy()) return;
        const UiRect* rect = object.GetComponent<UiRect>();
        if (!isRoot && !rect) return;
        static const UiParts none;
        const UiParts& parts = rect ? rect->Parts() : none;
        if (parts.group && parts.group->Enabled()) {
            const CanvasGroup& group = *parts.group;
            blocks = group.ignoreParentGroups ? group.blocksRaycasts : (blocks && group.blocksRaycasts);
        }
        const bool masked = parts.mask && parts.mask->Enabled() && !parts.mask->ClipRect().Contains(point);
        Graphic* const* graphics = parts.graphics;
        const int count = parts.graphicCount;
        for (int i = 0; i < count; ++i) {
            ++depth;
            Graphic& g = *graphics[i];
            if (!g.Enabled() || !blocks || !g.raycastTarget || !g.HitTest(point)) continue;
            UiRaycastHit hit;
            hit.object = &object;
            hit.screenPosition = point;
            hit.sortingOrder = sortingOrder;
            hit.depth = depth;
            if (topmostOnly) {
                topmost = hit;
            } else {
                found.push_back({hit, canvasIndex});
            }
        }
        // A mask hides its children outside it (its own picture is inside it anyway).
        if (masked) return;
        SceneNode& node = object.Node();
        for (std::size_t i = 0; i < node.ChildCount(); ++i)
            Walk(node.Child(i).Owner(), blocks, false);
    }

    // Every root canvas of the scene, in drawing order.
    void WalkCanvases(Scene& scene) {
        CanvasRegistry::Roots canvases(scene.System<CanvasRegistry>());
        for (std::size_t i = 0; i < canvases.size(); ++i) {
            sortingOrder = canvases[i]->sortingOrder;
            canvasIndex = static_cast<int>(i);
            depth = 0;
            Walk(canvases[i]->Owner(), true, true);
        }
    }
};

}  // namespace

std::vector<UiRaycastHit> UiRaycaster::RaycastAll(Scene& scene, Vec2 point) {
    Walker walker;
    walker.point = point;
    walker.WalkCanvases(scene);
    // Canvases come in drawing order already; the last drawn is on top.
    std::stable_sort(walker.found.begin(), walker.found.end(), [](const auto& a, const auto& b) {
        if (a.canvasIndex != b.canvasIndex) return a.canvasIndex > b.canvasIndex;
        return a.hit.depth > b.hit.depth;
    });
    std::vector<UiRaycastHit> hits;
    hits.reserve(walker.found.size());
    for (auto& f : walker.found)
        hits.push_back(std::move(f.hit));
    return hits;
}

UiRaycastHit UiRaycaster::Raycast(Scene& scene, Vec2 point) {
    Walker walker;
    walker.point = point;
    walker.topmostOnly = true;
    walker.WalkCanvases(scene);
    return walker.topmost;
}

}  // namespace bw
