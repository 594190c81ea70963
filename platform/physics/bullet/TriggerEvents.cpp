/*
 * Contacts left by a physics step become enter and exit callbacks here. Scan reports each
 * overlapping pair to the tracker, which answers with the pairs that began or ended, and Dispatch
 * delivers those to both sides; Removed does the same for the pairs of a collider that goes away.
 * Each side's enter is recorded, and a side without one gets no exit. Callbacks can destroy
 * colliders or end pairs in the middle of all this, so colliders are held by handles and looked up
 * again before use.
 */
#include "platform/physics/bullet/TriggerEvents.h"

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/bullet/BodyRecord.h"
#include "platform/physics/bullet/ColliderRecord.h"
#include "platform/physics/bullet/ProxyInfo.h"

namespace bw {
namespace {

const ProxyInfo* InfoOf(const btCollisionObject* object) {
    return object ? static_cast<const ProxyInfo*>(object->getUserPointer()) : nullptr;
}

}  // namespace

// For a body, the contact's child index picks the collider, so the children must stay in the order
// of the compound's shapes. An index out of range, such as -1, falls back to the first child.
ColliderRecord* TriggerEvents::ColliderOf(const ProxyInfo& proxy, int childIndex) {
    if (proxy.collider) return proxy.collider;
    if (!proxy.body) return nullptr;
    const auto& children = proxy.body->children;
    if (children.empty()) return nullptr;
    if (childIndex >= 0 && static_cast<std::size_t>(childIndex) < children.size()) {
        return children[static_cast<std::size_t>(childIndex)];
    }
    return children.front();
}

// Whether the scene is the active one is noted once, here. One that is not active at this moment
// gets its removal exits whatever becomes active later.
TriggerEvents::TriggerEvents(Scene& scene) : _scene(scene) {
    Engine* engine = Engine::Current();
    _managed = engine && engine->ActiveScene() == &scene;
}

void TriggerEvents::Scan(btCollisionDispatcher& dispatcher) {
    _triggers.BeginScan();
    const int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        const int contacts = manifold->getNumContacts();
        if (contacts == 0) continue;
        const ProxyInfo* a = InfoOf(manifold->getBody0());
        const ProxyInfo* b = InfoOf(manifold->getBody1());
        if (!a || !b || (!a->trigger && !b->trigger)) continue;
        for (int c = 0; c < contacts; ++c) {
            const btManifoldPoint& point = manifold->getContactPoint(c);
            // Bullet also keeps points where the shapes are merely close, with a positive
            // distance. Only real overlap counts, so shapes that just touch, at 0, do not trigger.
            if (point.getDistance() >= 0.0f) continue;
            ColliderRecord* first = ColliderOf(*a, point.m_index0);
            ColliderRecord* second = ColliderOf(*b, point.m_index1);
            if (!first || !second || first == second) continue;
            // Puts a trigger first whichever way round Bullet stored the pair. With two triggers
            // the manifold's order stays.
            if (!first->proxy.trigger) std::swap(first, second);
            _triggers.Seen(first->id, *first->component, second->id, *second->component);
            // Every point of a manifold belongs to the same two colliders.
            break;
        }
    }
    // Callbacks run only after the loop over the manifolds, so one that changes the world cannot
    // disturb that loop.
    Dispatch(_triggers.EndScan());
}

void TriggerEvents::Dispatch(const std::vector<TriggerTracker::Change>& changes) {
    for (const TriggerTracker::Change& change : changes) {
        const Ref<Collider>* sides[2] = {&change.first, &change.second};
        for (int side = 0; side < 2; ++side) {
            // Looked up anew for each side, because the first side's callback may have destroyed
            // either collider.
            Collider* self = sides[side]->Get();
            Collider* other = sides[1 - side]->Get();
            if (!self || !other) break;
            // The side is marked before its callback runs, so a removal from inside that callback
            // already finds the enter recorded.
            if (change.enter) {
                // A callback may have ended the pair already.
                if (!_triggers.MarkEntered(change.key, side)) break;
            } else if (!change.entered[side]) {
                // This side never had its enter, for example because the first side's callback
                // ended the pair; the other side may still be owed an exit.
                continue;
            }
            Deliver(*self, *other, change.enter);
        }
    }
}

void TriggerEvents::Removed(std::uint32_t id) {
    auto exits = _triggers.Remove(id);
    if (!exits->empty() && DeliversRemovalExits()) DeliverRemovalExits(*exits);
}

bool TriggerEvents::DeliversRemovalExits() const {
    // A scene that the scene manager unloads is no longer the active one: its objects end
    // without trigger exits, as they all go together.
    if (!_managed) return true;
    const Engine* engine = Engine::Current();
    // Without an engine, a scene that was active at the start gets no exits either.
    return engine && engine->ActiveScene() == &_scene;
}

void TriggerEvents::DeliverRemovalExits(const std::vector<TriggerTracker::Change>& exits) {
    for (const TriggerTracker::Change& exit : exits) {
        const Ref<Collider>* sides[2] = {&exit.first, &exit.second};
        for (int side = 0; side < 2; ++side) {
            // Unlike in Dispatch, a missing collider skips just this side, and nothing is marked.
            if (!exit.entered[side]) continue;
            Collider* self = sides[side]->Get();
            Collider* other = sides[1 - side]->Get();
            if (!self || !other) continue;
            Deliver(*self, *other, false);
        }
    }
}

// A collider on a child object of a body reports to the child first and then to the body's object.
// When both are the same object, the second target stays empty and it hears the event once.
void TriggerEvents::Deliver(Collider& self, Collider& other, bool enter) {
    // The collider's object hears of it, and the object of the body it belongs to as well.
    Ref<SceneObject> targets[2] = {Ref<SceneObject>(self.Owner()), {}};
    if (const ColliderRecord* record = self._record; record && record->body) {
        SceneObject& bodyObject = record->body->component->Owner();
        if (&bodyObject != &self.Owner()) targets[1] = Ref<SceneObject>(bodyObject);
    }
    // The reference may dangle after the first callback, so later calls go through this handle.
    const Ref<Collider> otherRef(other);
    for (const Ref<SceneObject>& targetRef : targets) {
        SceneObject* target = targetRef.Get();
        if (!target) continue;
        // Callbacks may add, remove or destroy components and objects (and deliver more
        // events meanwhile): go by handles, in a list of this delivery's own.
        auto components = _deliveryLists.Lend();
        // The list is filled before the target's first callback, so a component added by a
        // callback does not hear this event.
        for (const auto& component : target->Components())
            components->emplace_back(component.get());
        for (const Ref<Component>& handle : *components) {
            Component* component = handle.Get();
            Collider* argument = otherRef.Get();
            // With the other collider gone there is no argument left for any further component or
            // for the second target, so the whole delivery ends.
            if (!argument) return;
            // Checked right before each call, since an earlier callback may have disabled or
            // destroyed this component.
            if (!component || !component->IsActiveAndEnabled()) continue;
            if (enter) {
                Scene::Guard(*component, "OnTriggerEnter", [&] { component->OnTriggerEnter(*argument); });
            } else {
                Scene::Guard(*component, "OnTriggerExit", [&] { component->OnTriggerExit(*argument); });
            }
        }
    }
}

}  // namespace bw
