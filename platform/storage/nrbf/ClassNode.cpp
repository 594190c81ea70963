/*
 * Finds class members by name with a linear scan; the Find overloads report a missing name as a
 * null pointer, while Get and Set turn it into a GraphError.
 */
#include "platform/storage/nrbf/ClassNode.h"

#include "platform/storage/nrbf/TypeNames.h"

namespace bw::nrbf {

bool ClassNode::NameMatches(std::string_view wanted) const {
    return TypeNames::Matches(name, wanted);
}

const Member* ClassNode::Find(std::string_view memberName) const {
    for (const Member& member : members) {
        // The comparison is exact and case-sensitive; if two members share a name, the first in
        // declaration order wins.
        if (member.name == memberName) return &member;
    }
    return nullptr;
}

Member* ClassNode::Find(std::string_view memberName) {
    for (Member& member : members) {
        if (member.name == memberName) return &member;
    }
    return nullptr;
}

const Value& ClassNode::Get(std::string_view memberName) const {
    if (const Member* member = Find(memberName)) return member->value;
    throw GraphError("class " + name + " has no member " + std::string(memberName));
}

void ClassNode::Set(std::string_view memberName, Value value) {
    Member* member = Find(memberName);
    if (!member) throw GraphError("class " + name + " has no member " + std::string(memberName));
    // Nothing compares the value with the declared type here; the encoder does that when the graph
    // is written.
    member->value = value;
}

std::string ClassNode::MemberLabel(std::string_view memberName) const {
    return "member " + std::string(memberName) + " of class " + name;
}

}  // namespace bw::nrbf
