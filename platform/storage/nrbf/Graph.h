#pragma once
// An object graph: the classes, arrays and strings that a stream holds, owned here and
// referring to each other by NodeRef, so that shared objects and cycles need no ownership
// between objects. One object is the root. The Make... helpers build graphs the way .NET
// code would create them (a generic List`1 with its backing array, an enum value, ...).

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/storage/nrbf/ArrayNode.h"
#include "platform/storage/nrbf/ClassNode.h"

namespace bw::nrbf {

enum class NodeKind : std::uint8_t { Class, Array, String };

struct StringNode {
    std::string text;  // UTF-8, as the stream carries it
};

// How a List`1 came to be: by default as if made empty and filled with Add (capacity 0, then
// 4, doubling; one version step per item).
struct ListOptions {
    std::optional<std::int32_t> capacity = std::nullopt;
    std::optional<std::int32_t> version = std::nullopt;
};

class Graph {
  public:
    NodeRef Add(ClassNode node);
    NodeRef Add(ArrayNode node);
    NodeRef Add(StringNode node);

    NodeRef MakeString(std::string text);
    NodeRef MakeClass(std::string name, std::string library, std::vector<Member> members);
    // One value per field of the shape, in its order; GraphError on another count.
    NodeRef MakeClass(const ClassShape& shape, std::vector<Value> values);
    // An enum value: a value type with the single member "value__" of the underlying type.
    NodeRef MakeEnum(std::string name, std::string library, Primitive value);
    // A one-dimensional array from index 0.
    NodeRef MakeArray(TypeInfo elementType, std::vector<Value> elements);
    // A System.Collections.Generic.List`1 of the element type holding the items.
    NodeRef MakeList(const TypeInfo& elementType, std::vector<Value> items, ListOptions options = {});

    void SetRoot(NodeRef root) { _root = root; }
    bool HasRoot() const { return _root.has_value(); }
    // GraphError when no root is set.
    NodeRef Root() const;

    std::size_t Size() const { return _nodes.size(); }
    bool Contains(NodeRef node) const { return node.index < _nodes.size(); }
    NodeKind Kind(NodeRef node) const;
    bool IsClass(NodeRef node) const { return Contains(node) && Kind(node) == NodeKind::Class; }
    bool IsArray(NodeRef node) const { return Contains(node) && Kind(node) == NodeKind::Array; }
    bool IsString(NodeRef node) const { return Contains(node) && Kind(node) == NodeKind::String; }

    // Each throws GraphError when the node is missing or of another kind. References stay
    // valid while the graph lives (adding objects does not move them).
    const ClassNode& ClassAt(NodeRef node) const;
    ClassNode& ClassAt(NodeRef node);
    const ArrayNode& ArrayAt(NodeRef node) const;
    ArrayNode& ArrayAt(NodeRef node);
    const std::string& StringAt(NodeRef node) const;
    std::string& StringAt(NodeRef node);

    // The object id the node had in the stream it was read from; 0 for built nodes.
    std::int32_t FileId(NodeRef node) const;
    void SetFileId(NodeRef node, std::int32_t id);

    // Lookups through values; each throws GraphError when the value is not what is asked for.
    const ClassNode& ClassOf(const Value& value) const;
    const ArrayNode& ArrayOf(const Value& value) const;
    // The text of a string object; nullopt for null.
    std::optional<std::string> TextOf(const Value& value) const;
    // The items of a List`1 (its first _size elements of _items).
    std::vector<Value> ListItems(const Value& list) const;

  private:
    struct Node {
        std::variant<ClassNode, ArrayNode, StringNode> body;
        std::int32_t fileId = 0;
    };
    NodeRef Push(Node node);
    const Node& At(NodeRef node) const;
    Node& At(NodeRef node);

    std::deque<Node> _nodes;
    std::optional<NodeRef> _root;
    // The shared empty backing arrays of lists made empty, one per element type, as .NET
    // shares one empty array per type.
    std::vector<std::pair<TypeInfo, NodeRef>> _emptyListArrays;
};

}  // namespace bw::nrbf
