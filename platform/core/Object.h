#pragma once
// Base of everything that lives in a scene (scene objects and their components). It gives each
// one an identity that weak handles (`Ref`) can watch: once the object is destroyed, every
// handle to it reads empty.

#include <cstdint>
#include <memory>

#include "platform/core/Lifetime.h"

namespace bw {

class Object {
  public:
    Object();
    virtual ~Object();
    // A copy is a new object with its own identity.
    Object(const Object&);
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): the identity stays, nothing is copied
    Object& operator=(const Object&) { return *this; }

    std::uint64_t InstanceId() const { return _instanceId; }
    // False once the object has been destroyed (its handles read empty from then on).
    bool IsAlive() const { return _life.Alive(); }
    std::weak_ptr<void> LifeToken() const { return _life.Token(); }
    // Ends when the object is destroyed; guards the callbacks the object hands out.
    const Lifetime& Life() const { return _life; }

  protected:
    // Ends the identity: every Ref to this object reads empty from now on.
    void EndLife() { _life.End(); }

  private:
    Lifetime _life;
    std::uint64_t _instanceId;
};

}  // namespace bw
