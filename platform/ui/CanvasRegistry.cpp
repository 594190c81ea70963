/*
 * Holds weak entries for canvases and filters them on each query, so destroyed canvases drop out
 * and activity, root status and sorting order are read afresh.
 */
#include "platform/ui/CanvasRegistry.h"

#include <algorithm>

#include "platform/ui/Canvas.h"

namespace bw {

void CanvasRegistry::Add(Canvas& canvas) {
    for (const auto& c : _canvases) {
        if (c.Get() == &canvas) return;
    }
    _canvases.emplace_back(&canvas);
}

void CanvasRegistry::Remove(Canvas& canvas) {
    std::erase_if(_canvases, [&](const Ref<Canvas>& c) { return c.Get() == &canvas || !c; });
}

std::vector<Canvas*> CanvasRegistry::RootCanvases() {
    std::erase_if(_canvases, [](const Ref<Canvas>& c) { return !c; });
    std::vector<Canvas*> roots;
    roots.reserve(_canvases.size());
    for (const auto& ref : _canvases) {
        Canvas* c = ref.Get();
        if (c->IsActiveAndEnabled() && c->IsRootCanvas()) roots.push_back(c);
    }
    // The sort must be stable: canvases with equal orders then stay in the order they were added.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

}  // namespace bw
