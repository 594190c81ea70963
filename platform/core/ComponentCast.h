#pragma once
// dynamic_cast for components, as the component lookups of every frame use it. A failed
// dynamic_cast walks the class tree and compares type names; here each target type remembers,
// for every concrete component type it has met, whether that type is one of it, so a lookup
// costs a read of the component's type and a short scan after the first time.
//
//     if (auto* body = bw::ComponentCast<bw::Body>(component)) ...

#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/Component.h"

namespace bw {

template <class T>
T* ComponentCast(Component* component) {
    if constexpr (std::is_same_v<T, Component>) {
        return component;
    } else if constexpr (requires { static_cast<T*>(std::declval<Component*>()); }) {
        if (!component) return nullptr;
        // Per thread: the game steps on one, but a tool or test may look on another.
        thread_local std::vector<std::pair<const std::type_info*, bool>> known;
        const std::type_info* type = &typeid(*component);
        for (const auto& [seen, is] : known) {
            if (seen == type) return is ? static_cast<T*>(component) : nullptr;
        }
        T* cast = dynamic_cast<T*>(component);
        known.emplace_back(type, cast != nullptr);
        return cast;
    } else {
        // An interface the component may implement beside its component base.
        return dynamic_cast<T*>(component);
    }
}

}  // namespace bw
