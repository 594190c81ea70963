#include "platform/system/NetworkReachability.h"

namespace bw {
namespace {
NetworkReachability*& ActiveReachability() {
    static NetworkReachability* active = nullptr;
    return active;
}
}  // namespace

NetworkReachability& NetworkReachability::Active() {
    if (NetworkReachability* active = ActiveReachability()) return *active;
    static InterfaceReachability system;
    return system;
}

void NetworkReachability::SetActive(NetworkReachability* reachability) { ActiveReachability() = reachability; }

}  // namespace bw
