#pragma once
// The trigger scan after a step: which collider pairs overlap, the enters and exits that
// follow, and their delivery to the components of both objects.

#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/SpareLists.h"
#include "platform/physics/bullet/TriggerTracker.h"

class btCollisionDispatcher;

namespace bw {

class Collider;
class Component;
class Scene;
struct ColliderRecord;
struct ProxyInfo;

class TriggerEvents {
  public:
    explicit TriggerEvents(Scene& scene);

    // Finds the pairs that overlap after a step and delivers what changed.
    void Scan(btCollisionDispatcher& dispatcher);
    // The collider with this id left the world: its pairs end, with exits when they are due.
    void Removed(std::uint32_t id);

  private:
    void Dispatch(const std::vector<TriggerTracker::Change>& changes);
    void DeliverRemovalExits(const std::vector<TriggerTracker::Change>& exits);
    bool DeliversRemovalExits() const;
    void Deliver(Collider& self, Collider& other, bool enter);

    static ColliderRecord* ColliderOf(const ProxyInfo& proxy, int childIndex);

    Scene& _scene;
    bool _managed = false;
    TriggerTracker _triggers;
    // Kept for its storage: trigger deliveries happen every frame.
    SpareLists<Ref<Component>> _deliveryLists;
};

}  // namespace bw
