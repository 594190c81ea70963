/*
 * Works out which interface elements a finger could tap right now. Targets and AnyTarget walk the
 * trees under the root canvases and ask PointOn about each element that answers taps; PointOn
 * checks that it is shown and then casts a ray at its middle to see that nothing else takes the
 * tap. The answer holds only for the moment of the call, since layout, alpha and covering elements
 * can change with the next frame.
 */
#include "app/harness/Reach.h"

#include <algorithm>
#include <limits>

#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiRect.h"

namespace app {
namespace {

// The strongest alpha any graphic of the element (or inside it) is drawn with.
float SeenAlpha(const bw::SceneObject& element) {
    // The three alphas multiply, so a graphic at 0.5 in a group at 0.5 counts as 0.25. The result
    // stays 0 when no graphic is active and enabled.
    float best = 0.0f;
    for (const bw::Graphic* graphic : element.GetComponentsInChildren<bw::Graphic>()) {
        if (!graphic->Enabled() || !graphic->Owner().ActiveInHierarchy()) continue;
        const float alpha =
            graphic->color.a * graphic->Tint().a * bw::CanvasGroup::EffectOn(graphic->Owner()).alpha;
        best = std::max(best, alpha);
    }
    return best;
}

bool AnswersTaps(const bw::SceneObject& element) {
    if (!bw::EventSystem::Handles(bw::PointerEventKind::PointerClick, element)) return false;
    for (const bw::Selectable* selectable : element.GetComponents<bw::Selectable>()) {
        // One enabled Selectable that is not interactable is enough to refuse the tap; a disabled
        // one has no say.
        if (selectable->Enabled() && !selectable->IsInteractable()) return false;
    }
    return true;
}

// Collects the reachable elements at and below `object`; stops early once `enough` are found.
void Collect(bw::Scene& scene, bw::SceneObject& object, std::vector<Reach::Target>& out, std::size_t enough) {
    // An inactive object ends the search for its whole subtree.
    if (!object.ActiveInHierarchy() || out.size() >= enough) return;
    if (object.GetComponent<bw::UiRect>() && AnswersTaps(object)) {
        if (std::optional<bw::Vec2> point = Reach::PointOn(scene, object)) out.push_back({object, *point});
    }
    // Children are visited even when the object itself is no target, so a plain panel does not
    // hide the buttons inside it. Parents come before their children in the result.
    bw::SceneNode& node = object.Node();
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        Collect(scene, node.Child(i).Owner(), out, enough);
}

std::vector<Reach::Target> CollectAll(bw::Scene& scene, std::size_t enough) {
    std::vector<Reach::Target> targets;
    for (const auto& root : scene.Roots()) {
        // Roots without a Canvas are passed over together with everything below them.
        if (root->GetComponent<bw::Canvas>()) Collect(scene, *root, targets, enough);
    }
    return targets;
}

}  // namespace

// Judges the element by its middle, the point a tap would use: one that is half off the screen
// still counts while its middle is on it. Whether something covers it is left to PointOn.
bool Reach::Shown(const bw::SceneObject& element) {
    if (!element.ActiveInHierarchy()) return false;
    const bw::UiRect* rect = element.GetComponent<bw::UiRect>();
    if (!rect) return false;
    const bw::Rectangle area = rect->ScreenRect();
    const bw::Vec2 middle = area.Center();
    const bw::Vec2 screen = bw::Screen::Size();
    if (area.width <= 0 || area.height <= 0) return false;
    if (middle.x < 0 || middle.y < 0 || middle.x > screen.x || middle.y > screen.y) return false;
    return SeenAlpha(element) >= VisibleAlpha;
}

std::optional<bw::Vec2> Reach::PointOn(bw::Scene& scene, const bw::SceneObject& element) {
    // Shown also makes sure that there is a UiRect, which the next line uses without checking.
    if (!AnswersTaps(element) || !Shown(element)) return std::nullopt;
    const bw::Vec2 point = element.GetComponent<bw::UiRect>()->ScreenRect().Center();
    const bw::UiRaycastHit hit = scene.System<bw::EventSystem>().Raycast(point);
    bw::SceneObject* over = hit.object.Get();
    if (!over) return std::nullopt;
    // Compares the handler, not the object hit: a ray that lands on a button's label leads up to
    // the button and counts, while one that lands on a covering panel leads elsewhere and does
    // not.
    if (bw::EventSystem::FindHandler(bw::PointerEventKind::PointerClick, *over) != &element)
        return std::nullopt;
    return point;
}

std::vector<Reach::Target> Reach::Targets(bw::Scene& scene) {
    return CollectAll(scene, std::numeric_limits<std::size_t>::max());
}

bool Reach::AnyTarget(bw::Scene& scene) {
    // Stops at the first element found, which spares the remaining raycasts.
    return !CollectAll(scene, 1).empty();
}

// Names from the root down, joined by slashes. Siblings with the same name get the same path, so a
// path need not be unique.
std::string Reach::PathOf(const bw::SceneObject& element) {
    std::string path = element.Name();
    for (const bw::SceneObject* up = element.Parent(); up; up = up->Parent())
        path = up->Name() + "/" + path;
    return path;
}

}  // namespace app
