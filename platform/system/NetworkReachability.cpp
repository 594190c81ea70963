/*
 * Chooses the current context's service over a shared interface check, and withdraws a service
 * from the platform when it is destroyed.
 */
#include "platform/system/NetworkReachability.h"

#include "platform/core/Platform.h"

namespace bw {

NetworkReachability::~NetworkReachability() {
    Platform::Withdraw(this);
}

NetworkReachability& NetworkReachability::Active() {
    if (NetworkReachability* active = Platform::Current().Service<NetworkReachability>()) return *active;
    static InterfaceReachability system;
    return system;
}

}  // namespace bw
