/*
 * Maps names to factories for creation, and concrete types back to names for lookup in the other
 * direction.
 */
#include "platform/core/ComponentRegistry.h"

namespace bw {

ComponentRegistry& ComponentRegistry::Global() {
    static ComponentRegistry registry;
    return registry;
}

// Registering a name again replaces its factory, but an earlier type keeps its entry in the
// reverse map.
void ComponentRegistry::Add(const std::string& name, std::type_index type, Factory factory) {
    _factories[name] = std::move(factory);
    _names[type] = name;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) const {
    auto it = _factories.find(name);
    return it == _factories.end() ? nullptr : it->second();
}

// Uses the dynamic type, so a derived component needs its own registration.
std::string ComponentRegistry::NameOf(const Component& component) const {
    auto it = _names.find(typeid(component));
    return it == _names.end() ? std::string() : it->second;
}

}  // namespace bw
