/*
 * Keeps a tree of objects under one root and drives their components' hooks from creation to
 * destruction. Activation runs OnCreated and OnEnabled and queues OnStart; the frame methods then
 * walk one list per hook kind and give the systems and the routine scheduler their turns.
 * Destroyed components leave null holes in these lists, so that loops by index stay valid. Their
 * memory waits in graveyards, which EndFrame empties after it has carried out the destroy requests
 * that are due.
 */
#include "platform/core/Scene.h"

#include <algorithm>
#include <typeinfo>

#include "platform/core/Behaviour.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace bw {

Scene::Scene(std::string name) : _name(std::move(name)), _root("", this) {
    // DestroyImmediate refuses an object with this mark, so the root stays as long as the scene
    // does.
    _root._isSceneRoot = true;
    _root._activeInHierarchy = true;
}

Scene::~Scene() {
    _tearingDown = true;
    // Every object ends with its hooks while the systems still exist.
    while (!_root._node._children.empty()) {
        DestroyImmediate(*_root._node._children.back());
    }
    // Components removed on their own go before the objects they were taken from.
    _componentGraveyard.clear();
    _graveyard.clear();
    _systemIndex.clear();
    _systems.clear();
}

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
    // Objects without a parent hang below the root.
    SceneObject* owner = parent ? parent : &_root;
    return owner->CreateChild(std::move(name));
}

// Splits the path at its first slash: "/A/B/C" gives first "A" and rest "B/C", and the leading
// slash demands that A has no parent. If an object matches first but lacks rest, the search goes
// on, as another of the same name may have it.
SceneObject* Scene::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    const bool anchored = path.front() == '/';
    if (anchored) path.remove_prefix(1);
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    SceneObject* found = nullptr;
    VisitActive([&](SceneObject& o) {
        if (anchored && o.Parent() != nullptr) return true;
        if (o.Name() != first) return true;
        if (rest.empty()) {
            found = &o;
            return false;
        }
        if (SceneNode* node = o.Node().Find(rest); node && node->Owner().ActiveInHierarchy()) {
            found = &node->Owner();
            return false;
        }
        return true;
    });
    return found;
}

SceneObject* Scene::FindWithTag(std::string_view tag) const {
    SceneObject* found = nullptr;
    VisitActive([&](SceneObject& o) {
        if (o.CompareTag(tag)) found = &o;
        return found == nullptr;
    });
    return found;
}

std::vector<SceneObject*> Scene::FindObjectsWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found;
    VisitActive([&](SceneObject& o) {
        if (o.CompareTag(tag)) found.push_back(&o);
        return true;
    });
    return found;
}

// Only queues the request, and EndFrame carries it out when its time has come. The weak handle
// allows the target to be gone by then.
void Scene::Destroy(SceneObject& object, float delay) {
    _pendingDestroy.push_back({Ref<Object>(&object), Time::Now() + std::max(0.0f, delay)});
}

void Scene::Destroy(Component& component, float delay) {
    _pendingDestroy.push_back({Ref<Object>(&component), Time::Now() + std::max(0.0f, delay)});
}

// For a parent P with a child C the order is: P disabled, C disabled, C destroyed, P destroyed.
// The flag set first makes DestroyImmediate and ActivateNow refuse the object while its hooks run.
void Scene::DestroyTree(SceneObject& object) {
    object._destroying = true;
    // Switch the subtree off first (disable hooks), then end every component.
    for (auto& c : object._components) {
        if (!c->_destroyed) DeactivateComponent(*c);
    }
    // By index, since a hook that adds a child would invalidate iterators.
    for (std::size_t i = 0; i < object._node._children.size(); ++i)
        DestroyTree(*object._node._children[i]);
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        Component& c = *object._components[i];
        if (c._destroyed) continue;
        // Set before the hook, so that destroying the component again from inside OnDestroyed does
        // nothing.
        c._destroyed = true;
        if (c._created) Guard(c, "OnDestroyed", [&] { c.OnDestroyed(); });
        if (auto* behaviour = dynamic_cast<Behaviour*>(&c)) {
            // Comes after OnDestroyed, so that routines and invokes started in that hook end as
            // well.
            _routines.StopAll(*behaviour);
            _routines.CancelAllInvokes(*behaviour);
        }
        DestroyComponentNow(c);
    }
    object._activeInHierarchy = false;
    object.EndLife();
}

void Scene::DestroyImmediate(SceneObject& object) {
    if (object._destroying || object._isSceneRoot || object._scene != this) return;
    DestroyTree(object);
    if (SceneNode* parent = object._node._parent) {
        // The graveyard takes ownership, so an object that is destroyed from one of its own hooks
        // stays in memory while that hook returns.
        if (auto owned = parent->ReleaseChild(object._node)) _graveyard.push_back(std::move(owned));
    }
}

void Scene::DestroyComponentNow(Component& component) {
    // Leaves the hook list; the component itself is freed with its object or below.
    const std::size_t index = component._hookIndex;
    if (index < _hooked.size() && _hooked[index] == &component) {
        // Nulled instead of erased, as a loop may be walking the list; EndFrame closes the holes.
        _hooked[index] = nullptr;
        ++_hookedHoles;
    }
    // The largest index lies outside the list, so a second call finds nothing to remove.
    component._hookIndex = static_cast<std::size_t>(-1);
    for (std::size_t kind = 0; kind < Component::HookKinds; ++kind)
        LeaveHookList(component, kind);
    component.EndLife();
}

void Scene::DestroyImmediate(Component& component) {
    if (component._destroyed || !component._owner) return;
    SceneObject& owner = *component._owner;
    DeactivateComponent(component);
    component._destroyed = true;
    if (component._created) Guard(component, "OnDestroyed", [&] { component.OnDestroyed(); });
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
        _routines.StopAll(*behaviour);
        _routines.CancelAllInvokes(*behaviour);
    }
    DestroyComponentNow(component);
    auto& list = owner._components;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == &component) {
            // Kept until the end of the frame, because the component's own code may have asked for
            // its removal and still be on the stack.
            _componentGraveyard.push_back(std::move(*it));
            list.erase(it);
            break;
        }
    }
}

void Scene::EndBuild() {
    // Builds nest, and only the outermost end activates: depth 2 drops to 1 and returns, depth 1
    // drops to 0 and goes on. A call with no open build does nothing.
    if (_buildDepth == 0 || --_buildDepth > 0) return;
    // Activation may create more objects; they join the list and run in this same pass.
    for (std::size_t i = 0; i < _pendingActivation.size(); ++i) {
        // Objects destroyed or switched off since they were queued are passed over.
        SceneObject* object = _pendingActivation[i].Get();
        if (object && object->_activeInHierarchy) ActivateNow(*object);
    }
    _pendingActivation.clear();
}

void Scene::Activate(SceneObject& object) {
    if (_buildDepth > 0) {
        // Put off until the build ends, so that the hooks of the first objects do not run while
        // later ones are still being made.
        _pendingActivation.emplace_back(&object);
        return;
    }
    ActivateNow(object);
}

// Goes from parent to child: an object's own components come before those of its children. Calling
// it again does no harm, as the flags in ActivateComponent keep hooks from running twice.
void Scene::ActivateNow(SceneObject& object) {
    if (!object._activeInHierarchy || object._destroying) return;
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        if (!object._activeInHierarchy) return;  // a hook switched the object off
        ActivateComponent(*object._components[i]);
    }
    for (std::size_t i = 0; i < object._node._children.size(); ++i) {
        if (!object._activeInHierarchy) return;
        ActivateNow(*object._node._children[i]);
    }
}

void Scene::ActivateComponent(Component& c) {
    if (c._destroyed || !c._owner->_activeInHierarchy) return;
    if (!c._created) {
        // Set before the hook, so that an activation from within OnCreated does not run it again.
        // OnCreated also runs for a disabled component, since _enabled is tested only afterwards.
        c._created = true;
        Register(c);
        Guard(c, "OnCreated", [&] { c.OnCreated(); });
    }
    // Tested again, because OnCreated may have destroyed the component or switched it or its
    // object off.
    if (c._destroyed || !c._owner->_activeInHierarchy || !c._enabled) return;
    if (!c._enabledNotified) {
        c._enabledNotified = true;
        Guard(c, "OnEnabled", [&] { c.OnEnabled(); });
    }
    if (!c._started) QueueStart(c);
}

void Scene::DeactivateComponent(Component& c) {
    // Without a preceding OnEnabled there is no OnDisabled, so the two come in pairs.
    if (!c._enabledNotified) return;
    c._enabledNotified = false;
    Guard(c, "OnDisabled", [&] { c.OnDisabled(); });
    c.OnStopped();
}

// Enters the component in every hook list, whether it uses that hook or not; ForEachHooked takes
// it out where it does not belong. The stored positions spare a search when it leaves.
void Scene::Register(Component& c) {
    c._hookIndex = _hooked.size();
    _hooked.push_back(&c);
    for (std::size_t kind = 0; kind < Component::HookKinds; ++kind) {
        c._hookSlot[kind] = _hookLists[kind].entries.size();
        _hookLists[kind].entries.push_back(&c);
    }
}

void Scene::LeaveHookList(Component& c, std::size_t kind) {
    HookList& list = _hookLists[kind];
    const std::size_t slot = c._hookSlot[kind];
    // Checks the entry itself, so a component that has already left changes neither the list nor
    // the count of holes.
    if (slot < list.entries.size() && list.entries[slot] == &c) {
        list.entries[slot] = nullptr;
        ++list.holes;
    }
    c._hookSlot[kind] = static_cast<std::size_t>(-1);
}

void Scene::QueueStart(Component& c) {
    // A component switched off and on again before RunStarts is thus queued once.
    if (c._startQueued) return;
    c._startQueued = true;
    _startQueue.emplace_back(&c);
}

void Scene::RunStarts() {
    // Starts may create objects whose own starts run in this same step.
    while (!_startQueue.empty()) {
        auto queue = _startLists.Lend();
        queue->swap(_startQueue);
        for (auto& ref : *queue) {
            Component* c = ref.Get();
            if (!c) continue;
            // Cleared even when the start is skipped below, so that a component inactive now is
            // queued again when it is next activated.
            c->_startQueued = false;
            if (c->_started || !c->IsActiveAndEnabled()) continue;
            c->_started = true;
            Guard(*c, "OnStart", [&] { c->OnStart(); });
        }
    }
}

template <class Fn>
void Scene::ForEachHooked(std::size_t kind, Fn&& fn) {
    // Each kind has its own bit in _hooks; kind 2, for example, tests the value 4.
    const unsigned hookBit = 1u << kind;
    // Components created by the hooks join the end of the list and wait for the next pass;
    // the list is only compacted at the end of the frame, so indices stay put meanwhile.
    const std::size_t count = _hookLists[kind].entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _hookLists[kind].entries[i];
        if (!c) continue;
        if (!(c->_hooks & hookBit)) {
            // The component lacks this hook, so it leaves the list for good: Register runs once
            // per component. Its place stays as a hole, and later indices do not shift.
            LeaveHookList(*c, kind);
            continue;
        }
        if (!c->_started || !c->IsActiveAndEnabled()) continue;
        if (c->_owner->_pausedInHierarchy) continue;
        fn(*c);
    }
}

void Scene::DispatchInput() {
    for (std::size_t i = 0; i < _systems.size(); ++i)
        _systems[i]->DispatchInput();
}

void Scene::RunPhysicsStep(float fixedDelta) {
    ForEachHooked(Component::PhysicsHooks,
                  [](Component& c) { Guard(c, "OnPhysicsStep", [&] { c.OnPhysicsStep(); }); });
    for (std::size_t i = 0; i < _systems.size(); ++i)
        _systems[i]->PhysicsStep(fixedDelta);
    // Comes after the systems, so that waiting routines see the outcome of the step.
    _routines.ResumeAfterPhysicsStep();
}

void Scene::RunFrame(float delta) {
    ForEachHooked(Component::FrameHooks, [](Component& c) { Guard(c, "OnFrame", [&] { c.OnFrame(); }); });
    for (std::size_t i = 0; i < _systems.size(); ++i)
        _systems[i]->FrameStep(delta);
    // Routines resume once the frame hooks and systems are through, and delayed calls come last.
    _routines.ResumeFrame();
    _routines.FireInvokes();
}

void Scene::RunLateFrame() {
    ForEachHooked(Component::LateHooks,
                  [](Component& c) { Guard(c, "OnLateFrame", [&] { c.OnLateFrame(); }); });
}

void Scene::EndFrame() {
    // Goes first, so that what these routines destroy without delay is still taken in this call.
    _routines.ResumeEndOfFrame();
    if (!_pendingDestroy.empty()) {
        const double now = Time::Now() + 1e-6;
        // Due ones leave the list (in its order) before any goes: destroying runs hooks that
        // may ask for more. The list keeps its storage, and so does the one of those due.
        std::vector<PendingDestroy> due;
        due.swap(_dueDestroy);
        // kept is the place for the next request that stays. With due, later, due, later, the
        // requests at 1 and 3 move to 0 and 1, and the erase cuts off the last two places.
        std::size_t kept = 0;
        for (std::size_t i = 0; i < _pendingDestroy.size(); ++i) {
            PendingDestroy& p = _pendingDestroy[i];
            if (p.when <= now) {
                due.push_back(std::move(p));
            } else {
                if (kept != i) _pendingDestroy[kept] = std::move(p);
                ++kept;
            }
        }
        _pendingDestroy.erase(_pendingDestroy.begin() + static_cast<std::ptrdiff_t>(kept),
                              _pendingDestroy.end());
        for (auto& p : due) {
            Object* target = p.target.Get();
            // A target that went earlier in this loop, perhaps together with its parent, reads
            // empty here.
            if (!target) continue;
            if (auto* object = dynamic_cast<SceneObject*>(target)) {
                DestroyImmediate(*object);
            } else if (auto* component = dynamic_cast<Component*>(target)) {
                DestroyImmediate(*component);
            }
        }
        due.clear();
        due.swap(_dueDestroy);
    }
    _componentGraveyard.clear();
    _graveyard.clear();
    // Closing holes costs a pass over the list, so there must be more than 16 and more than a
    // quarter: 100 entries need 26 holes, 40 entries need 17.
    if (_hookedHoles > _hooked.size() / 4 && _hookedHoles > 16) {
        _hooked.erase(std::remove(_hooked.begin(), _hooked.end(), nullptr), _hooked.end());
        // Positions have shifted, and a component with an old index could no longer remove its own
        // entry.
        for (std::size_t i = 0; i < _hooked.size(); ++i)
            _hooked[i]->_hookIndex = i;
        _hookedHoles = 0;
    }
    for (std::size_t kind = 0; kind < Component::HookKinds; ++kind) {
        HookList& list = _hookLists[kind];
        // The same limits as above, put the other way round to skip the list.
        if (list.holes <= list.entries.size() / 4 || list.holes <= 16) continue;
        list.entries.erase(std::remove(list.entries.begin(), list.entries.end(), nullptr),
                           list.entries.end());
        for (std::size_t i = 0; i < list.entries.size(); ++i)
            list.entries[i]->_hookSlot[kind] = i;
        list.holes = 0;
    }
}

void Scene::NotifyAppPaused(bool paused) {
    // Unlike the frame hooks, this does not ask whether a component has started or is paused. The
    // size is read anew each round, so components registered by a hook are reached too.
    for (std::size_t i = 0; i < _hooked.size(); ++i) {
        Component* c = _hooked[i];
        if (c && c->IsActiveAndEnabled()) Guard(*c, "OnAppPaused", [&] { c->OnAppPaused(paused); });
    }
}

std::uint64_t Scene::BeginDrawPass() {
    // Notes the frame to which the new pass number belongs.
    _drawPassFrame = Time::FrameCount();
    return ++_drawPass;
}

std::uint64_t Scene::CurrentFrame() {
    return Time::FrameCount();
}

void Scene::ReportHookError(Component& component, const char* hook, const char* what) {
    // A component without an owner is reported under a question mark.
    const std::string owner = component._owner ? component._owner->Name() : std::string("?");
    Log::Error(std::string(what) + " (in " + hook + " of '" + owner + "')");
}

// These free functions find the scene through their argument; outside a scene they do nothing.
void Destroy(SceneObject& object, float delay) {
    if (Scene* scene = object.GetScene()) scene->Destroy(object, delay);
}

void Destroy(Component& component, float delay) {
    if (Scene* scene = component.GetScene()) scene->Destroy(component, delay);
}

void DestroyImmediate(SceneObject& object) {
    if (Scene* scene = object.GetScene()) scene->DestroyImmediate(object);
}

void DestroyImmediate(Component& component) {
    if (Scene* scene = component.GetScene()) scene->DestroyImmediate(component);
}

}  // namespace bw
