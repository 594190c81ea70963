#pragma once
// A live scene: the objects of one load, their lifecycle, their routines and the systems
// that serve them. A race is one load of the game scene; reloading builds a new Scene.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneSystem.h"
#include "platform/core/SpareLists.h"

namespace bw {

class Scene {
  public:
    explicit Scene(std::string name = "Scene");
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    // True while the scene destroys its objects as it ends.
    bool TearingDown() const { return _tearingDown; }

    // Creates an object at the top of the scene, or under `parent`.
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return _root.Node()._children; }

    // Active objects by name, or by a path of names "a/b" (the first name anywhere, the rest
    // its children); nullptr when none.
    SceneObject* Find(std::string_view path) const;
    SceneObject* FindWithTag(std::string_view tag) const;
    std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOf() const {
        T* found = nullptr;
        VisitActive([&](SceneObject& o) {
            if (!found) found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> FindObjectsOf() const {
        std::vector<T*> result;
        FindObjectsOf(result);
        return result;
    }
    // The same into `into` (emptied first), for a caller that keeps its list between calls.
    template <class T>
    void FindObjectsOf(std::vector<T*>& into) const {
        into.clear();
        VisitActive([&](SceneObject& o) {
            for (const auto& c : o._components) {
                if (c->_destroyed) continue;
                if (auto* typed = ComponentCast<T>(c.get())) into.push_back(typed);
            }
            return true;
        });
    }
    // Visits the active objects depth first, in hierarchy order, while `visit` returns true.
    template <class Fn>
    void VisitActive(Fn&& visit) const {
        for (const auto& root : _root._node._children) {
            if (!VisitSubtree(*root, visit)) return;
        }
    }

    // Destroys at the end of the frame, or `delay` seconds later.
    void Destroy(SceneObject& object, float delay = 0.0f);
    void Destroy(Component& component, float delay = 0.0f);
    // Destroys at once: hooks run, handles read empty, the object leaves the hierarchy.
    void DestroyImmediate(SceneObject& object);
    void DestroyImmediate(Component& component);

    // Objects created while a build is open run their creation steps when the outermost
    // build closes, after every field has been set. A scene load is one build.
    void BeginBuild() { ++_buildDepth; }
    void EndBuild();
    bool Building() const { return _buildDepth > 0; }

    template <class T>
    T& System() {
        auto it = _systemIndex.find(typeid(T));
        if (it != _systemIndex.end()) return static_cast<T&>(*it->second);
        auto system = std::make_unique<T>(*this);
        T& ref = *system;
        _systemIndex.emplace(typeid(T), system.get());
        _systems.push_back(std::move(system));
        return ref;
    }
    template <class T>
    T* FindSystem() const {
        auto it = _systemIndex.find(typeid(T));
        return it == _systemIndex.end() ? nullptr : static_cast<T*>(it->second);
    }

    RoutineScheduler& Routines() { return _routines; }
    // Grows whenever an object of this scene moves to another layer.
    std::uint64_t LayerChanges() const { return _layerChanges; }
    // Grows whenever an object of this scene becomes paused or runs again.
    std::uint64_t PauseChanges() const { return _pauseChanges; }
    // Grows whenever an object of this scene moves to another parent or another place among
    // its siblings: the only changes that reorder objects already in the hierarchy (new ones
    // join and destroyed ones leave without moving the others), so a list kept in hierarchy
    // order stays in order while this stands still.
    std::uint64_t HierarchyMoves() const { return _hierarchyMoves; }

    // Drawing. Each frame the engine says whether a renderer draws this scene; a renderer
    // counts its passes over it and marks the objects it put on screen (SceneObject::MarkSeen).
    // Work that only the picture needs asks WasSeen: never in a scene that nobody draws, and
    // always while nothing is known (no pass yet, or none in the frame before).
    void SetDrawn(bool drawn) { _drawn = drawn; }
    bool IsDrawn() const { return _drawn; }
    std::uint64_t BeginDrawPass();
    bool WasSeen(const SceneObject& object) const {
        if (!_drawn) return false;
        if (_drawPass == 0 || _drawPassFrame + 1 != CurrentFrame()) return true;
        return object._seenInPass == _drawPass;
    }

    // Frame steps, called by the engine in its frame order.
    void RunStarts();
    void DispatchInput();
    void RunPhysicsStep(float fixedDelta);
    void RunFrame(float delta);
    void RunLateFrame();
    void EndFrame();
    void NotifyAppPaused(bool paused);

    // Runs `call` for a component's hook, logging what it throws instead of stopping the
    // frame (a failing behaviour must not take the game down).
    template <class Fn>
    static void Guard(Component& component, const char* hook, Fn&& call) {
        try {
            call();
        } catch (const std::exception& error) {
            ReportHookError(component, hook, error.what());
        } catch (...) {
            ReportHookError(component, hook, "unknown error");
        }
    }
    static void ReportHookError(Component& component, const char* hook, const char* what);

  private:
    friend class SceneObject;
    friend class SceneNode;

    static std::uint64_t CurrentFrame();
    // VisitActive below `object`; false once `visit` has asked to stop.
    template <class Fn>
    static bool VisitSubtree(SceneObject& object, Fn& visit) {
        if (!object._activeInHierarchy || object._destroying) return true;
        if (!visit(object)) return false;
        const auto& children = object._node._children;
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (!VisitSubtree(*children[i], visit)) return false;
        }
        return true;
    }

    friend class Component;
    friend struct ObjectFactory;

    // Creation and enable steps of a subtree that became active (deferred while building).
    void Activate(SceneObject& object);
    void ActivateNow(SceneObject& object);
    void ActivateComponent(Component& component);
    void DeactivateComponent(Component& component);
    void DestroyTree(SceneObject& object);
    void DestroyComponentNow(Component& component);
    void Register(Component& component);
    void QueueStart(Component& component);
    template <class Fn>
    void ForEachHooked(std::size_t kind, Fn&& fn);
    void LeaveHookList(Component& component, std::size_t kind);

    std::string _name;
    SceneObject _root;
    int _buildDepth = 0;
    std::vector<Ref<SceneObject>> _pendingActivation;
    // Every created component, in creation order (paused notices go to all of them).
    std::vector<Component*> _hooked;
    std::size_t _hookedHoles = 0;
    // Per frame hook, the created components that may still override it, in creation order:
    // one whose hook turns out to be the empty default leaves that list, so a frame only
    // walks the components that do something in it.
    struct HookList {
        std::vector<Component*> entries;
        std::size_t holes = 0;
    };
    HookList _hookLists[Component::HookKinds];
    std::vector<Ref<Component>> _startQueue;
    SpareLists<Ref<Component>> _startLists;
    struct PendingDestroy {
        Ref<Object> target;
        double when = 0;
    };
    std::vector<PendingDestroy> _pendingDestroy;
    std::vector<PendingDestroy> _dueDestroy;
    std::vector<std::unique_ptr<SceneObject>> _graveyard;
    std::vector<std::unique_ptr<Component>> _componentGraveyard;
    RoutineScheduler _routines;
    std::vector<std::unique_ptr<SceneSystem>> _systems;
    std::unordered_map<std::type_index, SceneSystem*> _systemIndex;
    bool _tearingDown = false;
    std::uint64_t _layerChanges = 0;
    std::uint64_t _pauseChanges = 0;
    std::uint64_t _hierarchyMoves = 0;
    bool _drawn = false;
    std::uint64_t _drawPass = 0;
    std::uint64_t _drawPassFrame = 0;
};

// Destroys at the end of the frame, or `delay` seconds later (scene objects and components).
void Destroy(SceneObject& object, float delay = 0.0f);
void Destroy(Component& component, float delay = 0.0f);
// Destroys at once: hooks run, handles read empty.
void DestroyImmediate(SceneObject& object);
void DestroyImmediate(Component& component);

// Open build of a scene for the lifetime of this guard.
class SceneBuild {
  public:
    explicit SceneBuild(Scene& scene) : _scene(scene) { _scene.BeginBuild(); }
    ~SceneBuild() { _scene.EndBuild(); }
    SceneBuild(const SceneBuild&) = delete;
    SceneBuild& operator=(const SceneBuild&) = delete;

  private:
    Scene& _scene;
};

}  // namespace bw
