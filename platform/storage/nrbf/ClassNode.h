#pragma once
// An instance of a class in an object graph: its full name, its library, and its members in
// declaration order, each with its name, its value and the declared type the stream gave it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/nrbf/TypeInfo.h"
#include "platform/storage/nrbf/Value.h"

namespace bw::nrbf {

struct Member {
    Member() = default;
    Member(std::string memberName, Value memberValue, std::optional<TypeInfo> declaredType = std::nullopt)
        : name(std::move(memberName)), value(memberValue), type(std::move(declaredType)) {}

    std::string name;
    Value value;
    // The declared type; when absent the writer derives it from the value (a null value then
    // counts as Object, so give the type of members that may be null).
    std::optional<TypeInfo> type;
};

struct ClassNode {
    std::string name;     // "Game.Missions.Mission"
    std::string library;  // the library's name; empty for system classes
    std::vector<Member> members;
    // Written with member type information, as .NET's binary formatter always does. Classes
    // read from records without it keep that form.
    bool typed = true;
    // A value type (struct, enum): written in place where it is used, with a negative id,
    // instead of being referenced.
    bool nested = false;

    // Whether the class is the wanted type, by full name or by the part after the last ".".
    bool NameMatches(std::string_view wanted) const;
    const Member* Find(std::string_view memberName) const;
    Member* Find(std::string_view memberName);
    // The member's value; GraphError when the class has no such member.
    const Value& Get(std::string_view memberName) const;
    // The member's primitive value of type T; GraphError when missing or of another type.
    template <class T>
    const T& Get(std::string_view memberName) const {
        const Value& value = Get(memberName);
        if (const T* primitive = value.TryGet<T>()) return *primitive;
        throw GraphError(MemberLabel(memberName) + " holds " + value.Describe() + ", not " +
                         std::string(Name(TypeOf(Primitive(T{})))));
    }
    // Replaces the value of an existing member, keeping its declared type; GraphError when the
    // class has no such member.
    void Set(std::string_view memberName, Value value);

    // "member x of class Ns.T", for messages.
    std::string MemberLabel(std::string_view memberName) const;
};

// The layout of a class (name, library, members with their declared types), for building many
// objects of one class.
struct ClassShape {
    struct Field {
        std::string name;
        TypeInfo type;
    };
    std::string name;
    std::string library;
    std::vector<Field> fields;
    bool nested = false;
};

}  // namespace bw::nrbf
