#pragma once
// A part attached to a scene object. Components receive the lifecycle hooks of the frame
// (design: created, enabled, start, frame, late frame, physics step, trigger, disabled,
// destroyed, paused); `Behaviour` adds timed routines and delayed calls on top.

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/core/FieldVisitor.h"
#include "platform/core/Object.h"

namespace bw {

class SceneObject;
class SceneNode;
class Scene;
class Collider;

// Gives a concrete component its copy for template instantiation. Put it at the top of the
// class body of every component type that can be created; it leaves the access public.
#define BW_COMPONENT(Type)                                    \
  public:                                                     \
    std::unique_ptr<::bw::Component> Clone() const override { \
        return std::make_unique<Type>(*this);                 \
    }

// Named operations of a component, reached by name from animation clip events, delayed
// calls (`Invoke`) and scene-wired events.
class OperationVisitor {
  public:
    virtual ~OperationVisitor() = default;
    virtual void operator()(std::string_view name, const std::function<void()>& operation) = 0;
};

class Component : public Object {
  public:
    Component() = default;
    // A copy belongs to no object yet and has run no lifecycle step.
    Component(const Component& other) : Object(other), _enabled(other._enabled) {}
    Component& operator=(const Component&) = delete;
    ~Component() override;

    // The scene object this component is attached to (see HasOwner for a detached one).
    SceneObject& Owner() const { return *_owner; }
    bool HasOwner() const { return _owner != nullptr; }
    SceneNode& Node() const;
    Scene* GetScene() const;
    // True on live objects (attached to an object that belongs to a scene).
    bool IsLive() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    bool HasStarted() const { return _started; }

    template <class T>
    T* GetComponent() const;

    virtual std::unique_ptr<Component> Clone() const = 0;
    // Editor-set fields (see FieldVisitor).
    virtual void Fields(FieldVisitor&) {}
    // Operations callable by name (see OperationVisitor).
    virtual void Operations(OperationVisitor&) {}
    // Calls the operation named `name`; false if this component has none of that name.
    bool CallOperation(std::string_view name);

    // Lifecycle hooks, in the order they can first happen.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnStart() {}
    virtual void OnPhysicsStep() { _hooks &= ~HookPhysics; }
    virtual void OnFrame() { _hooks &= ~HookFrame; }
    virtual void OnLateFrame() { _hooks &= ~HookLate; }
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    virtual void OnAppPaused(bool) {}

  protected:
    // Called when the object is deactivated or the component disabled (after OnDisabled).
    virtual void OnStopped() {}

  private:
    friend class SceneObject;
    friend class Scene;
    friend struct ObjectFactory;

    enum : unsigned { HookPhysics = 1, HookFrame = 2, HookLate = 4 };
    // The scene's list of each frame hook; kind k is the hook of bit 1 << k.
    enum HookKind : std::size_t { PhysicsHooks = 0, FrameHooks = 1, LateHooks = 2, HookKinds = 3 };

    SceneObject* _owner = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _enabledNotified = false;
    bool _started = false;
    bool _startQueued = false;
    bool _destroyed = false;
    std::size_t _hookIndex = static_cast<std::size_t>(-1);
    // Place in each of the scene's per-hook lists; -1 once it has left that list.
    std::size_t _hookSlot[HookKinds] = {static_cast<std::size_t>(-1), static_cast<std::size_t>(-1),
                                        static_cast<std::size_t>(-1)};
    // Hooks the component still overrides (a default hook clears its bit on its first call).
    unsigned _hooks = HookPhysics | HookFrame | HookLate;
};

}  // namespace bw
