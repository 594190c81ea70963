/*
 * Answers questions about a component's state through its owner object and passes changes of the
 * enabled flag on to the scene. The flag is stored at once, but the scene hears of it only while
 * the component is not destroyed and its object is active in the hierarchy.
 */
#include "platform/core/Component.h"

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace bw {

Component::~Component() = default;

// Needs an owner: unlike GetScene, it doesn't check for null.
SceneNode& Component::Node() const {
    return _owner->Node();
}

Scene* Component::GetScene() const {
    return _owner ? _owner->GetScene() : nullptr;
}

bool Component::IsLive() const {
    return _owner && _owner->GetScene() && !_destroyed;
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && !_destroyed && _owner && _owner->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    Scene* scene = GetScene();
    if (!scene || _destroyed || !_owner->ActiveInHierarchy()) return;
    if (enabled) {
        if (scene->Building()) {
            scene->Activate(*_owner);
        } else {
            scene->ActivateComponent(*this);
        }
    } else {
        scene->DeactivateComponent(*this);
    }
}

bool Component::CallOperation(std::string_view name) {
    struct Finder final : OperationVisitor {
        std::string_view wanted;
        std::function<void()> found;
        void operator()(std::string_view n, const std::function<void()>& operation) override {
            // The first operation of a name wins. It is copied here and runs only after the
            // listing has ended.
            if (!found && n == wanted) found = operation;
        }
    } finder;
    finder.wanted = name;
    Operations(finder);
    if (!finder.found) return false;
    finder.found();
    return true;
}

}  // namespace bw
