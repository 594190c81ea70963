#include "gameplay/FoodIndex.h"

#include <algorithm>

#include "gameplay/Eat.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace Runtime {

bool FoodIndex::Before(const Eat& a, const Eat& b) {
    const bw::SceneObject& ownerA = a.Owner();
    const bw::SceneObject& ownerB = b.Owner();
    if (&ownerA != &ownerB) return ownerA.Node().PrecedesInHierarchy(ownerB.Node());
    for (const auto& component : ownerA.Components()) {
        if (component.get() == &a) return &a != &b;
        if (component.get() == &b) return false;
    }
    return false;
}

void FoodIndex::Add(Eat& eat) {
    if (_movesSeen != _scene.HierarchyMoves()) {
        // Objects moved since the list was last put in order: it is sorted in Snapshot.
        _food.emplace_back(eat);
        return;
    }
    // Food mostly comes in hierarchy order (a course is built top down): it goes last.
    auto at = _food.end();
    while (at != _food.begin()) {
        const Eat* previous = std::prev(at)->Get();
        if (!previous || !Before(eat, *previous)) break;
        --at;
    }
    _food.emplace(at, eat);
}

void FoodIndex::Remove(const Eat& eat) {
    for (auto it = _food.begin(); it != _food.end(); ++it) {
        if (it->Get() == &eat) {
            _food.erase(it);
            return;
        }
    }
}

void FoodIndex::Snapshot(std::vector<Eat*>& into) {
    into.clear();
    // Gone ones (their object left for another scene and ended there) leave the list.
    std::erase_if(_food, [](const bw::Ref<Eat>& food) { return !food; });
    if (_movesSeen != _scene.HierarchyMoves()) {
        // Food whose object went to another scene goes last, and is not handed out.
        const bw::Scene* scene = &_scene;
        std::stable_sort(_food.begin(), _food.end(), [scene](const bw::Ref<Eat>& a, const bw::Ref<Eat>& b) {
            const bool hereA = a->GetScene() == scene;
            const bool hereB = b->GetScene() == scene;
            if (hereA != hereB) return hereA;
            return hereA && Before(*a, *b);
        });
        _movesSeen = _scene.HierarchyMoves();
    }
    for (const bw::Ref<Eat>& food : _food) {
        Eat* eat = food.Get();
        if (eat->GetScene() == &_scene && eat->Owner().ActiveInHierarchy()) into.push_back(eat);
    }
}

}  // namespace Runtime
