/*
 * Resolves screen objects under this behaviour's own node and starts timers as its routines.
 * Lookups by name go through TryGetElement and share its cache, while the InChild pair scans the
 * given parent afresh each time. The Try methods report a miss by returning false; the getters
 * that return a reference end the process instead, so their callers need no check.
 */
#include "package/core/ScreenProviderImpl.h"

#include "package/core/DelayedActions.h"
#include "package/core/RuntimeUtils.h"
#include "package/core/ScreenStateReader.h"
#include "platform/ui/Button.h"

namespace Packages::Scripts::Runtime::Providers {

using UtilsPackage::RuntimeUtils;

std::string ScreenProviderImpl::MissingObjectMessage(const std::string& name) {
    return " The object named " + name + " does not exist in the parent hierarchy";
}

bool ScreenProviderImpl::TryGetElement(bw::SceneObject*& go, const std::string& nameElement) {
    go = nullptr;
    // Only hits are stored, so a name that failed before is searched for again and can succeed
    // once the object exists.
    if (auto cached = _elements.find(nameElement); cached != _elements.end()) {
        // A destroyed element is looked up again rather than handed back dead.
        if (bw::SceneObject* object = cached->second.Get()) {
            go = object;
            return true;
        }
    }
    bw::SceneNode* node = Node().Find(nameElement);
    if (!node) return false;
    go = &node->Owner();
    // Assignment also replaces the entry of a destroyed object, which emplace would leave in
    // place.
    _elements[nameElement] = bw::Ref<bw::SceneObject>(go);
    return true;
}

bool ScreenProviderImpl::TryGetElementInChild(bw::SceneObject*& children, bw::SceneObject& parent,
                                              const std::string& nameElement) {
    children = nullptr;
    const bw::SceneNode& node = parent.Node();
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        bw::SceneObject& child = node.Child(i).Owner();
        // Compares the whole name, so a path such as "a/b" is not followed here as it is in
        // TryGetElement.
        if (child.Name() == nameElement) {
            children = &child;
            return true;
        }
    }
    return false;
}

bw::Button& ScreenProviderImpl::GetButtonByName(const std::string& name) {
    bw::SceneObject* go = nullptr;
    // LogAndCrash does not return, so `go` is set from here on.
    if (!TryGetElement(go, name)) RuntimeUtils::LogAndCrash(MissingObjectMessage(name));
    bw::Button* button = go->GetComponent<bw::Button>();
    if (!button) RuntimeUtils::LogAndCrash("Button component does not exist for object with name " + name);
    return *button;
}

void ScreenProviderImpl::ExecuteInSeconds(float seconds, std::function<void()> action) {
    // The routine belongs to this behaviour, so switching off or destroying its object drops a
    // wait that is still running.
    StartRoutine(ScreenUtils::DelayedActions::After(seconds, std::move(action)));
}

bw::SceneObject& ScreenProviderImpl::GetElementInChild(bw::SceneObject& parent,
                                                       const std::string& nameElement) {
    bw::SceneObject* child = nullptr;
    if (!TryGetElementInChild(child, parent, nameElement)) {
        RuntimeUtils::LogAndCrash(MissingObjectMessage(nameElement));
    }
    return *child;
}

bw::SceneObject& ScreenProviderImpl::GetElementByName(const std::string& name) {
    bw::SceneObject* go = nullptr;
    if (!TryGetElement(go, name)) RuntimeUtils::LogAndCrash(MissingObjectMessage(name));
    return *go;
}

std::vector<ScreenPreset::ScreenStateReader*> ScreenProviderImpl::GetScreenStateReaders() {
    std::vector<ScreenPreset::ScreenStateReader*> readers;
    const bw::SceneNode& node = Node();
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        // Children without a reader are skipped, so positions in the result need not match child
        // indices: readers on children 0 and 2 come back as entries 0 and 1.
        if (auto* reader = node.Child(i).Owner().GetComponent<ScreenPreset::ScreenStateReader>()) {
            readers.push_back(reader);
        }
    }
    return readers;
}

void ScreenProviderImpl::ExecuteLoopInSeconds(float seconds, int count, std::function<void()> action) {
    StartRoutine(ScreenUtils::DelayedActions::Repeat(seconds, count, std::move(action)));
}

void ScreenProviderImpl::HideChildren() {
    const bw::SceneNode& node = Node();
    // This object itself stays active, so timers started on it are not stopped by hiding the
    // screens.
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        node.Child(i).Owner().SetActive(false);
}

void ScreenProviderImpl::Operations(bw::OperationVisitor& v) {
    v("HideChildren", [this] { HideChildren(); });
}

}  // namespace Packages::Scripts::Runtime::Providers
