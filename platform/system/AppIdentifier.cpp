#include "platform/system/AppIdentifier.h"

namespace bw {
namespace {
std::string& Current() {
    static std::string identifier = AppIdentifier::Default;
    return identifier;
}
}  // namespace

const std::string& AppIdentifier::Get() {
    return Current();
}
void AppIdentifier::Set(std::string identifier) {
    Current() = identifier.empty() ? Default : std::move(identifier);
}

}  // namespace bw
