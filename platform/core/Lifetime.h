#pragma once
// The life of an owner as the callbacks it hands out see it. An owner keeps a Lifetime and
// wraps each callback it gives to something that may outlive it (a button's listener, a
// delayed call, an event subscription, an advert's reward) in Guard: once the owner is gone,
// the callback does nothing instead of reaching into freed memory.
//
//     class Panel {
//       public:
//         void Show() { _pending->ExecuteInSeconds(1, _lifetime.Guard([this] { Close(); })); }
//       private:
//         bw::Lifetime _lifetime;
//     };
//
// Every scene object and component has one (Object::Life()), which weak handles (Ref) watch
// too: a behaviour writes `Life().Guard(*this, &Door::Close)`.

#include <functional>
#include <memory>
#include <utility>

namespace bw {

class Lifetime {
  public:
    Lifetime() : _token(std::make_shared<char>(0)) {}
    // A copy, or an owner moved into, is another owner with a life of its own: callbacks
    // guarded by the original keep following the original.
    Lifetime(const Lifetime&) : Lifetime() {}
    // Assigning copies nothing, so assigning to itself is harmless.
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment)
    Lifetime& operator=(const Lifetime&) { return *this; }
    ~Lifetime() = default;

    bool Alive() const { return static_cast<bool>(_token); }
    // Expires when the life ends; for code that watches a life without calling back.
    std::weak_ptr<void> Token() const { return _token; }
    // Ends the life before the owner is gone: guarded callbacks do nothing from now on.
    void End() { _token.reset(); }

    // `action` (called with whatever arguments the caller passes) while this life lasts;
    // nothing after.
    template <class F>
    auto Guard(F action) const {
        return [alive = Token(), action = std::move(action)](auto&&... args) mutable {
            if (!alive.expired()) action(std::forward<decltype(args)>(args)...);
        };
    }
    // `owner.method` while this life lasts, for subscriptions that need a fixed signature.
    template <class T, class R, class... Args>
    std::function<void(Args...)> Guard(T& owner, R (T::*method)(Args...)) const {
        return Guard([&owner, method](Args... args) { (owner.*method)(std::forward<Args>(args)...); });
    }

  private:
    std::shared_ptr<void> _token;
};

}  // namespace bw
