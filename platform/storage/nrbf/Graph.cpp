/*
 * Keeps all nodes of a graph in one append-only deque and hands out their positions as handles.
 * Every Add and Make function ends in Push, and the larger helpers are put together from the
 * smaller ones. Lookups run in two steps: At checks that the index exists, then As checks that the
 * node is of the wanted kind; the helpers that start from a Value build on those. A handle exists
 * only once its node is stored, so a cycle is closed by changing a member or element afterwards.
 */
#include "platform/storage/nrbf/Graph.h"

#include <utility>

#include "platform/storage/nrbf/TypeNames.h"

namespace bw::nrbf {

namespace {

std::string_view KindName(NodeKind kind) {
    switch (kind) {
        case NodeKind::Class:
            return "a class object";
        case NodeKind::Array:
            return "an array";
        case NodeKind::String:
            return "a string";
    }
    // Reached only with a value outside the enumerators; it gives every path a result.
    return "an object";
}

// The capacity List`1.Add leaves after `count` items from an empty list.
std::int32_t GrownCapacity(std::size_t count) {
    if (count == 0) return 0;
    // Doubles from 4 until the items fit: 1 to 4 items give 4, 5 items give 8, 9 items give 16.
    std::size_t capacity = 4;
    while (capacity < count)
        capacity *= 2;
    return static_cast<std::int32_t>(capacity);
}

}  // namespace

NodeRef Graph::Push(Node node) {
    // Nodes are only ever appended, so an index keeps naming the same node, and a deque does not
    // move its elements when it grows at the end.
    _nodes.push_back(std::move(node));
    return NodeRef{static_cast<std::uint32_t>(_nodes.size() - 1)};
}

NodeRef Graph::Add(ClassNode node) {
    return Push(Node{std::move(node), 0});
}
NodeRef Graph::Add(ArrayNode node) {
    return Push(Node{std::move(node), 0});
}
NodeRef Graph::Add(StringNode node) {
    return Push(Node{std::move(node), 0});
}

NodeRef Graph::MakeString(std::string text) {
    return Add(StringNode{std::move(text)});
}

NodeRef Graph::MakeClass(std::string name, std::string library, std::vector<Member> members) {
    ClassNode node;
    node.name = std::move(name);
    node.library = std::move(library);
    node.members = std::move(members);
    return Add(std::move(node));
}

NodeRef Graph::MakeClass(const ClassShape& shape, std::vector<Value> values) {
    // The loop below indexes the fields by value position, so the counts must agree before it
    // starts.
    if (values.size() != shape.fields.size()) {
        throw GraphError("class " + shape.name + " has " + std::to_string(shape.fields.size()) +
                         " fields, given " + std::to_string(values.size()) + " values");
    }
    ClassNode node;
    node.name = shape.name;
    node.library = shape.library;
    node.nested = shape.nested;
    node.members.reserve(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The shape's type is attached even to a null value, so the encoder need not infer one and
        // fall back to Object.
        node.members.push_back(Member{shape.fields[i].name, values[i], shape.fields[i].type});
    }
    return Add(std::move(node));
}

NodeRef Graph::MakeEnum(std::string name, std::string library, Primitive value) {
    ClassNode node;
    node.name = std::move(name);
    node.library = std::move(library);
    node.nested = true;
    // The underlying type follows from the primitive passed in: an enum based on a byte needs a
    // byte value, as an int32 would declare it Int32.
    const TypeInfo type = TypeInfo::Primitive(TypeOf(value));
    node.members.push_back(Member{"value__", Value(value), type});
    return Add(std::move(node));
}

NodeRef Graph::MakeArray(TypeInfo elementType, std::vector<Value> elements) {
    return Add(ArrayNode::OneDimensional(std::move(elementType), std::move(elements)));
}

NodeRef Graph::MakeList(const TypeInfo& elementType, std::vector<Value> items, ListOptions options) {
    const std::size_t count = items.size();
    const std::int32_t capacity = options.capacity.value_or(GrownCapacity(count));
    // The sign is tested first because a negative capacity cast to size_t would become huge and
    // pass the second test.
    if (capacity < 0 || static_cast<std::size_t>(capacity) < count) {
        throw GraphError("a list of " + std::to_string(count) + " items cannot have a capacity of " +
                         std::to_string(capacity));
    }
    const std::int32_t size = static_cast<std::int32_t>(count);
    const std::int32_t version = options.version.value_or(size);

    NodeRef itemsArray;
    std::optional<NodeRef> shared;
    if (capacity == 0) {
        // Only arrays of capacity 0 are shared. Two empty lists of the same element type therefore
        // hold the same handle and lead to one array object in the stream.
        for (const auto& [type, array] : _emptyListArrays) {
            if (type == elementType) shared = array;
        }
    }
    if (shared) {
        itemsArray = *shared;
    } else {
        // Unused slots hold the element type's default: zero for primitives, null otherwise.
        Value filler;
        if (elementType.kind == BinaryType::Primitive) {
            const std::optional<Primitive> zero = ZeroOf(elementType.primitive);
            if (!zero) throw GraphError("a list cannot hold elements of type " + Describe(elementType));
            filler = Value(*zero);
        }
        // Five Int32 items with the default capacity of 8 get three zeros at indexes 5 to 7; the
        // real item count survives only in _size.
        items.resize(static_cast<std::size_t>(capacity), filler);
        itemsArray = MakeArray(elementType, std::move(items));
        // Remembered for the next empty list of this element type.
        if (capacity == 0) _emptyListArrays.emplace_back(elementType, itemsArray);
    }

    const TypeInfo itemsType = ArrayAt(itemsArray).TypeAsMember();
    ClassNode list;
    list.name = TypeNames::ListName(elementType);
    list.members.push_back(Member{"_items", Value(itemsArray), itemsType});
    list.members.push_back(Member{"_size", Value(size), TypeInfo::Primitive(PrimitiveType::Int32)});
    list.members.push_back(Member{"_version", Value(version), TypeInfo::Primitive(PrimitiveType::Int32)});
    return Add(std::move(list));
}

NodeRef Graph::Root() const {
    if (!_root) throw GraphError("the graph has no root object");
    return *_root;
}

const Graph::Node& Graph::At(NodeRef node) const {
    // Only the index is compared, so a handle taken from another graph goes unnoticed when its
    // index happens to exist here.
    if (!Contains(node)) {
        throw GraphError("object #" + std::to_string(node.index) + " is not in the graph (it holds " +
                         std::to_string(_nodes.size()) + " objects)");
    }
    return _nodes[node.index];
}

Graph::Node& Graph::At(NodeRef node) {
    // Reuses the checks of the const overload; casting const away is valid because this object is
    // not const here.
    return const_cast<Node&>(std::as_const(*this).At(node));
}

NodeKind Graph::Kind(NodeRef node) const {
    // Relies on NodeKind listing its values in the order of the variant's alternatives: Class 0,
    // Array 1, String 2. Changing one order without the other would mislabel every node.
    return static_cast<NodeKind>(At(node).body.index());
}

namespace {

template <class T>
const T& As(const std::variant<ClassNode, ArrayNode, StringNode>& body, NodeRef node, NodeKind wanted) {
    // The node is passed along only for the message; the result refers into the stored body and is
    // not a copy.
    if (const T* value = std::get_if<T>(&body)) return *value;
    throw GraphError("object #" + std::to_string(node.index) + " is " +
                     std::string(KindName(static_cast<NodeKind>(body.index()))) + ", not " +
                     std::string(KindName(wanted)));
}

}  // namespace

const ClassNode& Graph::ClassAt(NodeRef node) const {
    return As<ClassNode>(At(node).body, node, NodeKind::Class);
}
ClassNode& Graph::ClassAt(NodeRef node) {
    return const_cast<ClassNode&>(std::as_const(*this).ClassAt(node));
}
const ArrayNode& Graph::ArrayAt(NodeRef node) const {
    return As<ArrayNode>(At(node).body, node, NodeKind::Array);
}
ArrayNode& Graph::ArrayAt(NodeRef node) {
    return const_cast<ArrayNode&>(std::as_const(*this).ArrayAt(node));
}
const std::string& Graph::StringAt(NodeRef node) const {
    return As<StringNode>(At(node).body, node, NodeKind::String).text;
}
std::string& Graph::StringAt(NodeRef node) {
    return const_cast<std::string&>(std::as_const(*this).StringAt(node));
}

std::int32_t Graph::FileId(NodeRef node) const {
    return At(node).fileId;
}
void Graph::SetFileId(NodeRef node, std::int32_t id) {
    At(node).fileId = id;
}

const ClassNode& Graph::ClassOf(const Value& value) const {
    return ClassAt(value.AsNode());
}

const ArrayNode& Graph::ArrayOf(const Value& value) const {
    return ArrayAt(value.AsNode());
}

std::optional<std::string> Graph::TextOf(const Value& value) const {
    if (value.IsNull()) return std::nullopt;
    return StringAt(value.AsNode());
}

std::vector<Value> Graph::ListItems(const Value& list) const {
    const ClassNode& node = ClassOf(list);
    const ArrayNode& items = ArrayOf(node.Get("_items"));
    const std::int32_t size = node.Get<std::int32_t>("_size");
    // A negative size must be refused before the cast, and a size beyond the array would make the
    // iterator range below run past its end.
    if (size < 0 || static_cast<std::size_t>(size) > items.elements.size()) {
        throw GraphError("list " + node.name + " says it holds " + std::to_string(size) +
                         " items, its array has " + std::to_string(items.elements.size()));
    }
    // Returns a copy without the spare capacity: a _size of 5 over 8 elements gives the first
    // five. Changing the copy leaves the graph as it was.
    return {items.elements.begin(), items.elements.begin() + size};
}

}  // namespace bw::nrbf
