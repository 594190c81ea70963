#pragma once
// An object of a scene: a name, a tag, a layer, an active flag, a node in the hierarchy and
// components. Objects are made by a Scene (live) or a Template (kept outside the scene).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentCast.h"
#include "platform/core/Object.h"
#include "platform/core/SceneNode.h"

namespace bw {

class Scene;

class SceneObject final : public Object {
  public:
    ~SceneObject() override;
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    bool ActiveSelf() const { return _activeSelf; }
    // Active itself and all its parents, and part of a live scene.
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // A paused object and everything under it stands still: no frame or physics hooks, its
    // routines and delayed calls wait (the time spent paused does not count), its bodies and
    // animations freeze. Pausing the world while the screens run on is how a game pauses.
    bool PausedSelf() const { return _pausedSelf; }
    bool IsPaused() const { return _pausedInHierarchy; }
    void SetPaused(bool paused);
    // Game time when this object last became paused.
    double PausedSince() const { return _pausedSince; }

    SceneNode& Node() { return _node; }
    const SceneNode& Node() const { return _node; }
    // The live scene this object belongs to; nullptr inside a template.
    Scene* GetScene() const { return _scene; }
    SceneObject* Parent() const { return _node.Parent() ? &_node.Parent()->Owner() : nullptr; }

    // Creates a child object at the end of this object's children.
    SceneObject& CreateChild(std::string name);

    template <class T, class... Args>
    requires std::is_base_of_v<Component, T> T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    Component& AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components) {
            if (c->_destroyed) continue;
            if (auto* typed = ComponentCast<T>(c.get())) return typed;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> result;
        for (const auto& c : _components) {
            if (c->_destroyed) continue;
            if (auto* typed = ComponentCast<T>(c.get())) result.push_back(typed);
        }
        return result;
    }
    // This object first, then its descendants depth first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !IsSearchable()) return nullptr;
        if (T* found = GetComponent<T>()) return found;
        for (std::size_t i = 0; i < _node.ChildCount(); ++i) {
            if (T* found = _node.Child(i).Owner().template GetComponentInChildren<T>(includeInactive))
                return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> result;
        CollectInChildren<T>(result, includeInactive);
        return result;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->Parent()) {
            if (T* found = o->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Calls the operation named `name` on every component of this object that offers it;
    // false if none does.
    bool SendMessage(std::string_view name);

    // A renderer's pass `pass` over the scene put something of this object on screen: marks
    // it and its parents (see Scene::WasSeen).
    void MarkSeen(std::uint64_t pass);

  private:
    friend class Scene;
    friend class SceneNode;
    friend class Template;
    friend class Component;
    friend struct ObjectFactory;

    SceneObject(std::string name, Scene* scene);
    Component& Attach(std::unique_ptr<Component> component);
    bool IsSearchable() const { return _scene ? _activeInHierarchy : _activeSelf; }
    // Recomputes the active-in-hierarchy flag of this subtree and runs the hooks it implies.
    void RefreshActive();
    // Sets the active-in-hierarchy flags of this subtree without running hooks.
    void RefreshActiveFlags();
    void RefreshPaused();
    void SetSceneRecursive(Scene* scene);

    template <class T>
    void CollectInChildren(std::vector<T*>& result, bool includeInactive) const {
        if (!includeInactive && !IsSearchable()) return;
        for (T* c : GetComponents<T>())
            result.push_back(c);
        for (std::size_t i = 0; i < _node.ChildCount(); ++i) {
            _node.Child(i).Owner().template CollectInChildren<T>(result, includeInactive);
        }
    }

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroying = false;
    bool _isSceneRoot = false;
    bool _pausedSelf = false;
    bool _pausedInHierarchy = false;
    double _pausedSince = 0;
    Scene* _scene;
    SceneNode _node;
    std::vector<std::unique_ptr<Component>> _components;
    // The last draw pass that showed this object or something under it.
    std::uint64_t _seenInPass = 0;
};

template <class T>
T* Component::GetComponent() const {
    return _owner ? _owner->GetComponent<T>() : nullptr;
}

}  // namespace bw
