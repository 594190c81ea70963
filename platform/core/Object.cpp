/*
 * Numbers objects from one process-wide counter starting at 1, which copies advance as well.
 */
#include "platform/core/Object.h"

namespace bw {
namespace {
std::uint64_t NextInstanceId() {
    static std::uint64_t next = 1;
    return next++;
}
}  // namespace

Object::Object() : _instanceId(NextInstanceId()) {}
Object::Object(const Object&) : Object() {}
Object::~Object() = default;

}  // namespace bw
