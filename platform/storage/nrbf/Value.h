#pragma once
// What a class member or an array element holds: nothing (null), a primitive value, or a
// reference to an object (class, array or string) of the graph.

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

#include "platform/storage/nrbf/GraphError.h"
#include "platform/storage/nrbf/Primitive.h"

namespace bw::nrbf {

// The handle of an object inside its Graph; only meaningful with that graph.
struct NodeRef {
    std::uint32_t index = 0;
    friend bool operator==(const NodeRef&, const NodeRef&) = default;
};

class Value {
  public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(NodeRef node) : _data(node) {}
    Value(Primitive value) : _data(value) {}
    template <class T>
    requires IsPrimitiveAlternative<T> Value(T value) : _data(Primitive(value)) {}
    // Strings are objects of the graph (Graph::MakeString); a C string must not turn into a bool.
    Value(const char*) = delete;
    Value(const std::string&) = delete;

    bool IsNull() const { return _data.index() == 0; }
    bool IsPrimitive() const { return _data.index() == 1; }
    bool IsNode() const { return _data.index() == 2; }

    // Each throws GraphError when the value is of another kind.
    const Primitive& AsPrimitive() const;
    NodeRef AsNode() const;
    template <class T>
    const T& Get() const {
        const T* value = TryGet<T>();
        if (!value)
            throw GraphError("the value is " + Describe() + ", not " +
                             std::string(Name(TypeOf(Primitive(T{})))));
        return *value;
    }
    template <class T>
    const T* TryGet() const {
        const Primitive* primitive = std::get_if<Primitive>(&_data);
        return primitive ? std::get_if<T>(primitive) : nullptr;
    }

    // "null", "Int32 5", "object #3".
    std::string Describe() const;

    friend bool operator==(const Value&, const Value&) = default;

  private:
    std::variant<std::monostate, Primitive, NodeRef> _data;
};

}  // namespace bw::nrbf
