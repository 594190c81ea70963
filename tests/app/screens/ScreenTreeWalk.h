#pragma once
// Walks the screens' object trees for the structural tests: every object below a root, the
// screens under the provider, and the reference fields of a component with the objects they
// point at.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/SceneObject.h"

namespace screenstest {

// The root and everything below it, active or not, depth first.
inline void CollectTree(bw::SceneObject& root, std::vector<bw::SceneObject*>& out) {
    out.push_back(&root);
    for (std::size_t i = 0; i < root.Node().ChildCount(); ++i)
        CollectTree(root.Node().Child(i).Owner(), out);
}

inline std::vector<bw::SceneObject*> Tree(bw::SceneObject& root) {
    std::vector<bw::SceneObject*> out;
    CollectTree(root, out);
    return out;
}

inline bool IsInside(const bw::SceneObject& object, const bw::SceneObject& root) {
    for (const bw::SceneObject* o = &object; o; o = o->Parent()) {
        if (o == &root) return true;
    }
    return false;
}

// The object a reference leads to (a component's owner for a component reference).
inline bw::SceneObject* ObjectOf(bw::Object* target) {
    if (auto* object = dynamic_cast<bw::SceneObject*>(target)) return object;
    if (auto* component = dynamic_cast<bw::Component*>(target))
        return component->HasOwner() ? &component->Owner() : nullptr;
    return nullptr;
}

struct ReferenceField {
    std::string name;
    bw::Object* target = nullptr;
    bool inList = false;
};

// The reference fields of a component, list items included (named after their list).
class ReferenceCollector final : public bw::FieldVisitor {
  public:
    void Reference(std::string_view name, bw::RefBase& field) override {
        fields.push_back({_list.empty() ? std::string(name) : _list, field.GetObject(), !_list.empty()});
    }
    bool BeginList(std::string_view name, std::size_t&) override {
        if (_list.empty()) _list = std::string(name);
        ++_depth;
        return true;
    }
    void EndList() override {
        if (--_depth == 0) _list.clear();
    }
    bool BeginRecord(std::string_view) override { return true; }

    std::vector<ReferenceField> fields;

  private:
    std::string _list;
    int _depth = 0;
};

inline std::vector<ReferenceField> References(bw::Component& component) {
    ReferenceCollector collector;
    component.Fields(collector);
    return collector.fields;
}

}  // namespace screenstest
