/*
 * Reads a Value as one expected kind, or throws a GraphError whose message uses Describe to say
 * what it holds instead.
 */
#include "platform/storage/nrbf/Value.h"

namespace bw::nrbf {

const Primitive& Value::AsPrimitive() const {
    if (const Primitive* primitive = std::get_if<Primitive>(&_data)) return *primitive;
    throw GraphError("the value is " + Describe() + ", not a primitive value");
}

NodeRef Value::AsNode() const {
    if (const NodeRef* node = std::get_if<NodeRef>(&_data)) return *node;
    throw GraphError("the value is " + Describe() + ", not an object");
}

std::string Value::Describe() const {
    if (IsNull()) return "null";
    if (const Primitive* primitive = std::get_if<Primitive>(&_data)) {
        return std::string(Name(TypeOf(*primitive))) + " " + ToString(*primitive);
    }
    // Null and primitive are ruled out above, so the node reference is the only kind left to get.
    return "object #" + std::to_string(std::get<NodeRef>(_data).index);
}

}  // namespace bw::nrbf
