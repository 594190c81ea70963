#include "platform/system/NetworkReachability.h"

namespace bw {
namespace {
NetworkReachability*& ActiveSlot() {
    static NetworkReachability* active = nullptr;
    return active;
}
}  // namespace

NetworkReachability& NetworkReachability::Active() {
    if (NetworkReachability* active = ActiveSlot()) return *active;
    static InterfaceReachability system;
    return system;
}

void NetworkReachability::SetActive(NetworkReachability* reachability) { ActiveSlot() = reachability; }

}  // namespace bw
