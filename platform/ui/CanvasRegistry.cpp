/*
 * Keeps weak references to canvases in the order they were added and builds from them a sorted
 * list of the usable roots.
 */
#include "platform/ui/CanvasRegistry.h"

#include <algorithm>

#include "platform/ui/Canvas.h"

namespace bw {

void CanvasRegistry::Add(Canvas& canvas) {
    // Adding a canvas twice keeps its first place.
    for (const auto& c : _canvases) {
        if (c.Get() == &canvas) return;
    }
    _canvases.emplace_back(&canvas);
}

void CanvasRegistry::Remove(Canvas& canvas) {
    // Also drops references whose canvas is gone.
    std::erase_if(_canvases, [&](const Ref<Canvas>& c) { return c.Get() == &canvas || !c; });
}

std::vector<Canvas*> CanvasRegistry::RootCanvases() {
    std::vector<Canvas*> roots;
    Collect(roots);
    return roots;
}

void CanvasRegistry::Collect(std::vector<Canvas*>& roots) {
    // Dead references go first, so Get gives a canvas for each entry left.
    std::erase_if(_canvases, [](const Ref<Canvas>& c) { return !c; });
    roots.clear();
    roots.reserve(_canvases.size());
    for (const auto& ref : _canvases) {
        Canvas* c = ref.Get();
        if (c->IsActiveAndEnabled() && c->IsRootCanvas()) roots.push_back(c);
    }
    // A stable insertion sort: a scene has a handful of canvases, and std::stable_sort would
    // ask for a buffer every frame.
    for (std::size_t i = 1; i < roots.size(); ++i) {
        Canvas* canvas = roots[i];
        std::size_t j = i;
        // Strictly less, so equal orders are not swapped: 2, 0, 2 becomes 0, 2, 2 with the first 2
        // still ahead.
        for (; j > 0 && canvas->sortingOrder < roots[j - 1]->sortingOrder; --j)
            roots[j] = roots[j - 1];
        roots[j] = canvas;
    }
}

}  // namespace bw
