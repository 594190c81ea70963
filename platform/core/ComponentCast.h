#pragma once
// dynamic_cast for components, as the component lookups of every frame use it. A failed
// dynamic_cast walks the class tree and compares type names; here each target type remembers,
// for every concrete component type it has met, whether that type is one of it, so a lookup
// costs a read of the component's type and a table look-up after the first time.
//
//     if (auto* body = bw::ComponentCast<bw::Body>(component)) ...

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "platform/core/Component.h"

namespace bw {

template <class T>
T* ComponentCast(Component* component) {
    if constexpr (std::is_same_v<T, Component>) {
        return component;
    } else if constexpr (requires { static_cast<T*>(std::declval<Component*>()); }) {
        if (!component) return nullptr;
        // An open-addressed table of the types met so far, per thread: the game steps on one,
        // but a tool or test may look on another.
        struct Known {
            const std::type_info* type = nullptr;
            bool is = false;
        };
        constexpr std::size_t Slots = 64;
        thread_local Known known[Slots];
        const std::type_info* type = &typeid(*component);
        const std::size_t start = (reinterpret_cast<std::uintptr_t>(type) >> 4) & (Slots - 1);
        for (std::size_t probe = 0; probe < Slots; ++probe) {
            Known& slot = known[(start + probe) & (Slots - 1)];
            if (slot.type == type) return slot.is ? static_cast<T*>(component) : nullptr;
            if (!slot.type) {
                T* cast = dynamic_cast<T*>(component);
                slot = {type, cast != nullptr};
                return cast;
            }
        }
        // More component types than the table holds: ask the language.
        return dynamic_cast<T*>(component);
    } else {
        // An interface the component may implement beside its component base.
        return dynamic_cast<T*>(component);
    }
}

}  // namespace bw
