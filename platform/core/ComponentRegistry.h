#pragma once
// Component types by name, so that scene data (object trees in JSON) can name the components
// it creates. Each module registers its types in one function (`RegisterPhysicsTypes` and so
// on) that the program calls at start-up.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "platform/core/Component.h"

namespace bw {

class ComponentRegistry {
  public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    // The registry the program uses.
    static ComponentRegistry& Global();

    template <class T>
    void Add(const std::string& name) {
        Add(name, typeid(T), [] { return std::make_unique<T>(); });
    }
    void Add(const std::string& name, std::type_index type, Factory factory);

    // nullptr when no type has that name.
    std::unique_ptr<Component> Create(std::string_view name) const;
    // The registered name of a component's type; empty when it is not registered.
    std::string NameOf(const Component& component) const;
    bool Has(std::string_view name) const { return _factories.find(std::string(name)) != _factories.end(); }

  private:
    std::map<std::string, Factory, std::less<>> _factories;
    std::unordered_map<std::type_index, std::string> _names;
};

}  // namespace bw
