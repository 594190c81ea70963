/*
 * Keeps the active and paused states of a tree of scene objects in step with its hierarchy. Each
 * state is a flag of the object's own plus a cached flag for the whole chain above, so queries
 * need no climb. A setter changes the own flag, then a refresh recomputes the cached one from the
 * parent's and carries it downwards. Parents must therefore be up to date before their children
 * are refreshed.
 */
#include "platform/core/SceneObject.h"

#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace bw {

SceneObject::SceneObject(std::string name, Scene* scene)
    : _name(std::move(name)), _scene(scene), _node(*this) {}

SceneObject::~SceneObject() {
    // Children go first so that a component never outlives the object above it.
    _node._children.clear();
    _components.clear();
}

// Layers outside 0 to 31 are pulled to the nearest end, so 40 is stored as 31. The scene's change
// counter moves only when the clamped value differs.
void SceneObject::SetLayer(int layer) {
    const int clamped = layer < 0 ? 0 : (layer > 31 ? 31 : layer);
    if (clamped == _layer) return;
    _layer = clamped;
    if (_scene) ++_scene->_layerChanges;
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    RefreshActive();
}

// An object without a parent counts as inactive here, whatever its own flag says. An unchanged
// result ends the walk, since the children's input has not changed either.
void SceneObject::RefreshActive() {
    const SceneNode* parent = _node._parent;
    const bool parentActive = parent ? parent->_owner->_activeInHierarchy : false;
    const bool now = _scene != nullptr && _activeSelf && parentActive && !_destroying;
    if (now == _activeInHierarchy) return;
    if (now) {
        // Flags first for the whole subtree, then the creation and enable steps in order:
        // this object's components, then its children's, depth first.
        RefreshActiveFlags();
        _scene->Activate(*this);
    } else {
        // Must be cleared before the children refresh, because they read it as their parent's
        // state.
        _activeInHierarchy = false;
        for (auto& c : _components) {
            if (!c->_destroyed) _scene->DeactivateComponent(*c);
        }
        for (auto& child : _node._children)
            child->RefreshActive();
    }
}

void SceneObject::SetPaused(bool paused) {
    if (_pausedSelf == paused) return;
    _pausedSelf = paused;
    RefreshPaused();
}

// Pausing combines with "or": under a paused parent, clearing an object's own flag leaves it
// paused, and its start time is kept.
void SceneObject::RefreshPaused() {
    const SceneNode* parent = _node._parent;
    const bool now = _pausedSelf || (parent && parent->_owner->_pausedInHierarchy);
    if (now == _pausedInHierarchy) return;
    _pausedInHierarchy = now;
    if (_scene) ++_scene->_pauseChanges;
    if (now) _pausedSince = Time::Now();
    for (auto& child : _node._children)
        child->RefreshPaused();
}

void SceneObject::RefreshActiveFlags() {
    const SceneNode* parent = _node._parent;
    const bool parentActive = parent ? parent->_owner->_activeInHierarchy : false;
    _activeInHierarchy = _scene != nullptr && _activeSelf && parentActive && !_destroying;
    for (auto& child : _node._children)
        child->RefreshActiveFlags();
}

void SceneObject::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (auto& child : _node._children)
        child->SetSceneRecursive(scene);
}

// The child is adopted before the refreshes, which read the parent's flags.
SceneObject& SceneObject::CreateChild(std::string name) {
    auto child = std::unique_ptr<SceneObject>(new SceneObject(std::move(name), _scene));
    SceneObject& ref = *child;
    _node.AdoptChild(std::move(child));
    ref.RefreshPaused();
    ref.RefreshActive();
    return ref;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    component->_owner = this;
    Component& ref = *component;
    _components.push_back(std::move(component));
    if (_scene && _activeInHierarchy) {
        // While a build is open the whole object is handed to the scene; otherwise only the new
        // component is activated. In a template neither happens.
        if (_scene->Building()) {
            _scene->Activate(*this);
        } else {
            _scene->ActivateComponent(ref);
        }
    }
    return ref;
}

void SceneObject::MarkSeen(std::uint64_t pass) {
    // What lies above was marked with this pass already when this object was.
    for (SceneObject* o = this; o && o->_seenInPass != pass; o = o->Parent())
        o->_seenInPass = pass;
}

bool SceneObject::SendMessage(std::string_view name) {
    // The component itself stays at its address when the list grows, so `c` outlives a
    // reallocation.
    bool received = false;
    // Index loop: an operation may add components to this object.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component* c = _components[i].get();
        if (c->_destroyed) continue;
        bool called = false;
        Scene::Guard(*c, "operation", [&] { called = c->CallOperation(name); });
        received = received || called;
    }
    return received;
}

}  // namespace bw
