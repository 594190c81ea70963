/*
 * Keeps the identifier in a table of the current platform context, so both accessors reach a
 * different string once another context is current.
 */
#include "platform/system/AppIdentifier.h"

#include "platform/core/Platform.h"

namespace bw {
namespace {

struct PackageIdentifier {
    std::string value;
};

std::string& Identifier() {
    return Platform::Current().Table<PackageIdentifier>().value;
}

}  // namespace

const std::string& AppIdentifier::Get() {
    return Identifier();
}

void AppIdentifier::Set(std::string identifier) {
    Identifier() = std::move(identifier);
}

}  // namespace bw
