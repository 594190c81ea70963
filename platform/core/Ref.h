#pragma once
// Weak handle to a scene object or component (or to an interface one of them implements).
// It never dangles: once its target is destroyed it reads empty, which is how code asks
// whether something "still exists".

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "platform/core/Object.h"

namespace bw {

// Thrown when code uses an empty handle as if it held an object. The engine logs it for the
// hook that raised it and goes on, as a missing reference should not stop the game.
class MissingReferenceError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Type-erased view of a handle, used by field visitors (copying templates, loading scene data).
class RefBase {
  public:
    virtual ~RefBase() = default;
    virtual Object* GetObject() const = 0;
    // Points the handle at `target` if it is of the handle's type; false otherwise.
    virtual bool SetObject(Object* target) = 0;
    virtual void Reset() = 0;
    // Whether `candidate` could be held by this handle.
    virtual bool Accepts(const Object* candidate) const = 0;
};

template <class T>
class Ref final : public RefBase {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Assign(target); }
    Ref(T& target) { Assign(&target); }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) { Assign(other.Get()); }

    T* Get() const { return (_target && !_life.expired()) ? _target : nullptr; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    explicit operator bool() const { return Get() != nullptr; }
    // Whether the handle was set to something that has been destroyed since.
    bool WasDestroyed() const { return _target && _life.expired(); }

    T& Checked() const {
        T* target = Get();
        if (!target) [[unlikely]]
            ThrowMissing();
        return *target;
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return static_cast<const void*>(AsObject(Get())) == static_cast<const void*>(other.GetObject());
    }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    Object* GetObject() const override { return AsObject(Get()); }
    bool SetObject(Object* target) override {
        if (!target) {
            Reset();
            return true;
        }
        T* typed = dynamic_cast<T*>(target);
        if (!typed) return false;
        Assign(typed);
        return true;
    }
    void Reset() override {
        _target = nullptr;
        _life.reset();
    }
    bool Accepts(const Object* candidate) const override {
        return dynamic_cast<const T*>(candidate) != nullptr;
    }

  private:
    static const char* TypeLabel() { return typeid(T).name(); }
    // Out of line, so that the checked access itself stays small enough to inline.
    [[noreturn]] __attribute__((noinline, cold)) static void ThrowMissing() {
        throw MissingReferenceError("The object of type " + std::string(TypeLabel()) +
                                    " has been destroyed or was never assigned");
    }
    static Object* AsObject(T* target) {
        if (!target) return nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            return target;
        } else {
            return dynamic_cast<Object*>(target);
        }
    }
    void Assign(T* target) {
        _target = target;
        Object* object = AsObject(target);
        _life = object ? object->LifeToken() : std::weak_ptr<void>();
        if (!object) _target = nullptr;
    }

    T* _target = nullptr;
    std::weak_ptr<void> _life;
};

}  // namespace bw
