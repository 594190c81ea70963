#pragma once
// Subscriptions to scene-wide services (the input surface, a gauge) outlive the behaviours
// that make them when those end first; such a handler calls its behaviour only while it lives.

#include <functional>

#include "platform/core/Ref.h"

namespace Runtime {

template <class T, class... Args>
std::function<void(Args...)> WeakHandler(T& self, void (T::*method)(Args...)) {
    return [target = bw::Ref<T>(self), method](Args... args) {
        if (T* live = target.Get()) (live->*method)(args...);
    };
}

}  // namespace Runtime
