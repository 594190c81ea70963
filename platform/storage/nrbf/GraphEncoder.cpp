/*
 * Turns an object graph into the records of a stream, breadth first from the root. Arrays and
 * referenced class objects found on the way are queued and written later, while strings on first
 * use and value types not held as Object go straight into the record that uses them. All ids,
 * including those of libraries, come from one counter, so the order of the calls that ask for ids
 * decides the numbers in the stream. Nodes that cannot be reached from the root are not written.
 * The state belongs to a single run.
 */
#include "platform/storage/nrbf/GraphEncoder.h"

#include <deque>
#include <string>
#include <unordered_map>

#include "platform/storage/nrbf/GraphError.h"

namespace bw::nrbf {

namespace {

// The layout a class was first written with; later objects of the class with the same layout
// refer to it.
struct WrittenLayout {
    // The id of the object that carried the full layout, which later ClassWithId records name. It
    // is negative when that object was a value type written in place.
    std::int32_t objectId = 0;
    std::string library;
    bool typed = true;
    std::vector<std::string> names;
    // The types after inference; they are stored for untyped classes too, although Fits compares
    // them only for typed ones.
    std::vector<TypeInfo> types;
};

// Holds the state of one encoding run. Records go to the vector on top of _containers, so the same
// writing code fills the stream itself, the values of a class or the elements of an array.
class Encoder {
  public:
    // Value types are written in place inside each other; a chain deeper than this is refused
    // rather than run the stack out.
    static constexpr int MaxNestedDepth = 256;

    // Both vectors are indexed by node and sized once, so the graph must not gain nodes during the
    // run; it is held by reference and must outlive the encoder.
    explicit Encoder(const Graph& graph)
        : _graph(graph), _ids(graph.Size(), 0), _inProgress(graph.Size(), false) {}

    RecordStream Run() {
        const NodeRef root = _graph.Root();
        // IdOf indexes _ids without a check of its own, so the root is tested first.
        Check(root, "the root");
        RecordStream stream;
        // The bottom of the stack points at this local stream, so an encoder is good for one run
        // only.
        _containers.push_back(&stream.records);
        // Asked for before anything else takes a number, so the root gets id 1.
        const std::int32_t rootId = IdOf(root, false).first;
        stream.records.emplace_back(HeaderRecord{rootId, -1, 1, 0});
        _queue.push_back(root);
        while (!_queue.empty()) {
            const NodeRef node = _queue.front();
            _queue.pop_front();
            // The library record has to stand in front of the object that names its id. With only
            // the stream on the stack here, it lands at the top level.
            EnsureLibrary(LibraryOf(node));
            // The id was given when the node was queued, since references to it may already have
            // been written.
            WriteObject(node, _ids[node.index]);
        }
        Emit(EndRecord{});
        return stream;
    }

  private:
    void Check(NodeRef node, const std::string& where) const {
        if (!_graph.Contains(node)) {
            throw GraphError(where + " refers to object #" + std::to_string(node.index) +
                             ", which the graph does not hold");
        }
    }

    std::int32_t NextId() {
        // Tested before the increment, so the counter cannot overflow, and every number handed out
        // can also be negated.
        if (_nextId == INT32_MAX) throw GraphError("the graph has too many objects for one stream");
        return _nextId++;
    }

    // The formatter's id lookup: every call takes the next number of the counter, a known
    // object keeps its id, a value type written in place gets the number negated, and asking
    // for the object asked for last takes no number.
    std::pair<std::int32_t, bool> IdOf(NodeRef node, bool inPlaceValueType) {
        // The number is not stored in _ids, so a value type written in place twice gets two
        // different ids; the memory of the last object asked for stays as it is.
        if (inPlaceValueType) return {-NextId(), false};
        if (_previous && *_previous == node) return {_previousId, false};
        // Taken even if the object turns out to be known. With 1 used by the root, asking for A, B
        // and A again gives 2, 3 and 2, but 4 is used up, so a new C gets 5.
        const std::int32_t candidate = NextId();
        bool isNew = false;
        if (_ids[node.index] == 0) {
            _ids[node.index] = candidate;
            isNew = true;
        }
        _previous = node;
        _previousId = _ids[node.index];
        return {_previousId, isNew};
    }

    std::int32_t Schedule(NodeRef node) {
        const auto [id, isNew] = IdOf(node, false);
        // An object is new only once, so it is queued and written once however many references
        // lead to it; this also ends cycles.
        if (isNew) _queue.push_back(node);
        return id;
    }

    std::int32_t EnsureLibrary(const std::string& library) {
        // System classes have no library and take no number; 0 is never the id of a library, as
        // the counter starts at 1.
        if (library.empty()) return 0;
        const auto known = _libraries.find(library);
        if (known != _libraries.end()) return known->second;
        const std::int32_t id = NextId();
        // Makes the next request take a number even if it is for the same object as before: after
        // object 2 and library 3, asking for object 2 again uses up 4.
        _previous.reset();
        _libraries.emplace(library, id);
        // Goes to the current container, so while a value type is written in place the library
        // record stands among the values of the enclosing class or array. The number of values can
        // therefore exceed the number of members or elements.
        Emit(LibraryRecord{id, library});
        return id;
    }

    void FlushNulls() {
        if (_pendingNulls == 0) return;
        // One null has a record of its own, 2 to 255 fit the one-byte count of
        // ObjectNullMultiple256, and 256 or more need the wider count.
        const RecordType type = _pendingNulls == 1    ? RecordType::ObjectNull
                                : _pendingNulls < 256 ? RecordType::ObjectNullMultiple256
                                                      : RecordType::ObjectNullMultiple;
        // Appended directly because Emit would call this function again while the count is still
        // set, without end.
        _containers.back()->emplace_back(NullRecord{type, _pendingNulls});
        _pendingNulls = 0;
    }

    // Appends a record to the current container. The returned reference holds only until that same
    // vector grows.
    template <class Body>
    Record& Emit(Body body) {
        // Nulls counted so far come before the new record in element order, so they must be
        // written first.
        FlushNulls();
        return _containers.back()->emplace_back(std::move(body));
    }

    std::string LibraryOf(NodeRef node) const {
        switch (_graph.Kind(node)) {
            case NodeKind::Class:
                return _graph.ClassAt(node).library;
            case NodeKind::Array:
                // An array has no library of its own; what matters is the library its element type
                // comes from.
                return _graph.ArrayAt(node).elementType.LibraryName();
            default:
                return {};
        }
    }

    TypeInfo Infer(const Value& value, const std::string& where) const {
        if (value.IsNull()) return TypeInfo::Object();
        if (value.IsPrimitive()) return TypeInfo::Primitive(TypeOf(value.AsPrimitive()));
        const NodeRef node = value.AsNode();
        // Checked here so that the message names the member at fault rather than just the object
        // number.
        Check(node, where);
        switch (_graph.Kind(node)) {
            case NodeKind::String:
                return TypeInfo::String();
            case NodeKind::Array:
                return _graph.ArrayAt(node).TypeAsMember();
            default: {
                const ClassNode& target = _graph.ClassAt(node);
                return TypeInfo::Class(target.name, target.library);
            }
        }
    }

    // May emit a library record, so it has to run before the record that uses the result is
    // emitted.
    MemberTypeInfo Convert(const TypeInfo& type) {
        MemberTypeInfo info{type.kind, type.primitive, type.className, 0};
        if (type.kind == BinaryType::Class) info.libraryId = EnsureLibrary(type.library);
        return info;
    }

    void WriteObject(NodeRef node, std::int32_t id) {
        switch (_graph.Kind(node)) {
            case NodeKind::String:
                // Only a string that is itself the root gets here; other strings are written where
                // they are first used and never queued.
                Emit(StringRecord{id, _graph.StringAt(node)});
                break;
            case NodeKind::Array:
                WriteArray(node, id);
                break;
            case NodeKind::Class:
                WriteClass(node, id);
                break;
        }
    }

    // Settles the member types, registers libraries, chooses between a full layout and a
    // ClassWithId record, and finally fills in the values. It serves queued objects and value
    // types in place alike; only the id differs.
    void WriteClass(NodeRef node, std::int32_t id) {
        const ClassNode& source = _graph.ClassAt(node);
        std::vector<TypeInfo> types;
        types.reserve(source.members.size());
        for (const Member& member : source.members) {
            types.push_back(member.type ? *member.type
                                        : Infer(member.value, source.MemberLabel(member.name)));
        }
        // The formatter looks up the library of every member that is neither primitive nor a
        // string before it writes the object (from the value when there is one).
        for (std::size_t i = 0; i < types.size(); ++i) {
            if (types[i].kind == BinaryType::Primitive || types[i].kind == BinaryType::String) continue;
            const Value& value = source.members[i].value;
            if (value.IsNode()) {
                Check(value.AsNode(), source.MemberLabel(source.members[i].name));
                EnsureLibrary(LibraryOf(value.AsNode()));
            } else if (value.IsNull()) {
                // With no object to ask, the declared type supplies the library. A boxed primitive
                // needs none and falls through both branches.
                EnsureLibrary(types[i].LibraryName());
            }
        }

        ClassRecord record;
        record.objectId = id;
        const auto layout = _layouts.find(source.name);
        // A class seen before still gets a full record when its library, form, member names or
        // types differ from the stored layout.
        if (layout != _layouts.end() && Fits(layout->second, source, types)) {
            record.type = RecordType::ClassWithId;
            record.metadataId = layout->second.objectId;
        } else {
            const bool system = source.library.empty();
            record.type = source.typed
                              ? (system ? RecordType::SystemClassWithMembersAndTypes
                                        : RecordType::ClassWithMembersAndTypes)
                              : (system ? RecordType::SystemClassWithMembers : RecordType::ClassWithMembers);
            record.name = source.name;
            record.memberNames.reserve(source.members.size());
            for (const Member& member : source.members)
                record.memberNames.push_back(member.name);
            if (source.typed) {
                record.memberTypes.reserve(types.size());
                // These calls can take numbers for libraries, so their place before the class's
                // own library affects the ids.
                for (const TypeInfo& type : types)
                    record.memberTypes.push_back(Convert(type));
            }
            if (!system) record.libraryId = EnsureLibrary(source.library);
            // The first layout of a name stays the stored one; an object with a different layout
            // is written in full without replacing it. The names are copied here, before the
            // record is moved away below.
            if (layout == _layouts.end()) {
                _layouts.emplace(source.name,
                                 WrittenLayout{id, source.library, source.typed, record.memberNames, types});
            }
        }

        Record& written = Emit(std::move(record));
        // Until the matching pop, new records go into this values vector or deeper ones. The
        // enclosing vector does not grow meanwhile, which keeps the pointer valid.
        _containers.push_back(&std::get<ClassRecord>(written.body).values);
        for (std::size_t i = 0; i < types.size(); ++i)
            WriteMember(source, source.members[i], types[i]);
        // No flush is needed as in WriteArray, because WriteMember writes each null at once
        // instead of counting it.
        _containers.pop_back();
    }

    // Compares names position by position, since a ClassWithId record repeats neither names nor
    // types and its values are matched to the stored layout by order alone.
    static bool Fits(const WrittenLayout& layout, const ClassNode& source,
                     const std::vector<TypeInfo>& types) {
        if (layout.library != source.library || layout.typed != source.typed) return false;
        if (layout.names.size() != source.members.size()) return false;
        for (std::size_t i = 0; i < layout.names.size(); ++i) {
            if (layout.names[i] != source.members[i].name) return false;
        }
        // An untyped record carries no types, so a difference in them does not matter there.
        return !source.typed || layout.types == types;
    }

    void WriteMember(const ClassNode& owner, const Member& member, const TypeInfo& type) {
        const Value& value = member.value;
        // Such a value is written raw, without a type of its own, and a reader interprets it by
        // the declared type. The match must be exact: an Int16 in a member declared Int32 is
        // refused.
        if (type.kind == BinaryType::Primitive && owner.typed) {
            if (!IsValuePrimitiveType(static_cast<std::uint8_t>(type.primitive))) {
                throw GraphError(owner.MemberLabel(member.name) + " is declared with primitive type " +
                                 std::string(Name(type.primitive)));
            }
            if (!value.IsPrimitive() || TypeOf(value.AsPrimitive()) != type.primitive) {
                throw GraphError(owner.MemberLabel(member.name) + " is declared " +
                                 std::string(Name(type.primitive)) + " but holds " + value.Describe());
            }
            Emit(PrimitiveRecord{value.AsPrimitive(), false});
            return;
        }
        if (value.IsNull()) {
            // Each null member has its own record; runs are combined only for array elements.
            Emit(NullRecord{RecordType::ObjectNull, 1});
            return;
        }
        if (value.IsPrimitive()) {
            // A typed class can hold a primitive here only in a member declared Object. An untyped
            // class has no declared types in the stream, so its primitives all come this way and
            // carry their type themselves.
            if (owner.typed && type.kind != BinaryType::Object && type.kind != BinaryType::Primitive) {
                throw GraphError(owner.MemberLabel(member.name) + " is declared " + Describe(type) +
                                 " but holds " + value.Describe());
            }
            Emit(PrimitiveRecord{value.AsPrimitive(), true});
            return;
        }
        const NodeRef node = value.AsNode();
        const NodeKind kind = _graph.Kind(node);
        if (kind != NodeKind::String && type.kind == BinaryType::String) {
            throw GraphError(owner.MemberLabel(member.name) + " is declared String but holds " +
                             value.Describe());
        }
        WriteReferenceOrInPlace(node, type.kind == BinaryType::Object);
    }

    // An object in a member or element: a string in place the first time, a value type in
    // place, anything else as a reference to the object written later.
    void WriteReferenceOrInPlace(NodeRef node, bool declaredObject) {
        switch (_graph.Kind(node)) {
            case NodeKind::String: {
                const auto [id, isNew] = IdOf(node, false);
                if (isNew) {
                    Emit(StringRecord{id, _graph.StringAt(node)});
                } else {
                    // A known id means that the text already stands earlier in the stream.
                    Emit(ReferenceRecord{id});
                }
                return;
            }
            case NodeKind::Class:
                // A value type held as Object is boxed: it gets an id of its own and is referenced.
                if (_graph.ClassAt(node).nested && !declaredObject) {
                    // Catches a value type that leads back to itself through other value types in
                    // place. A cycle through a referenced object does not recurse, as that object
                    // is only queued.
                    if (_inProgress[node.index]) {
                        throw GraphError("value type " + _graph.ClassAt(node).name + " contains itself");
                    }
                    // The depth counts the levels already open, so 256 nested levels are written
                    // and the 257th is refused.
                    if (_nestedDepth == MaxNestedDepth) {
                        throw GraphError("value types nest deeper than " + std::to_string(MaxNestedDepth) +
                                         " levels");
                    }
                    const std::int32_t id = IdOf(node, true).first;
                    _inProgress[node.index] = true;
                    ++_nestedDepth;
                    WriteClass(node, id);
                    --_nestedDepth;
                    // Cleared so that the same node can be used in place again beside this use;
                    // only nesting inside itself is an error. An exception skips this, but it also
                    // ends the run.
                    _inProgress[node.index] = false;
                    return;
                }
                break;
            default:
                break;
        }
        // The id is settled now and the object follows from the queue, so references usually point
        // forward.
        Emit(ReferenceRecord{Schedule(node)});
    }

    void WriteArray(NodeRef node, std::int32_t id) {
        const ArrayNode& source = _graph.ArrayAt(node);
        const std::string label = "array #" + std::to_string(node.index);
        // Runs first because it also registers the element type's library, which must precede the
        // array record.
        CheckArray(source, label);
        ArrayRecord record = ArrayHeader(source, id);
        if (source.elementType.kind == BinaryType::Primitive) {
            // Primitive elements are stored in the record itself as bare values, so no container
            // is opened for them.
            record.primitives = PrimitiveElements(source, label);
            Emit(std::move(record));
            return;
        }
        Record& written = Emit(std::move(record));
        _containers.push_back(&std::get<ArrayRecord>(written.body).values);
        WriteElements(source, label);
        // Trailing nulls have no following record to push them out; left pending, they would end
        // up in the next container. A string array with 5 texts and 3 unused slots ends in one
        // null record with count 3.
        FlushNulls();
        _containers.pop_back();
    }

    // An array the format can hold: its rank, lengths and element type agree.
    void CheckArray(const ArrayNode& source, const std::string& label) {
        if (source.lengths.empty()) throw GraphError(label + " has no dimensions");
        if (source.lowerBounds.size() != source.lengths.size())
            throw GraphError(label + " has lower bounds for another rank");
        // Single and jagged arrays have exactly one dimension; a jagged one holds further arrays
        // as elements.
        if (source.shape != ArrayShape::Rectangular && source.Rank() != 1) {
            throw GraphError(label + " has " + std::to_string(source.Rank()) +
                             " dimensions but is not rectangular");
        }
        const std::int64_t count = source.ElementCount();
        // The negative case is refused before the cast to an unsigned type. Lengths of 2 and 3,
        // for example, require exactly 6 elements.
        if (count < 0 || count > INT32_MAX || static_cast<std::size_t>(count) != source.elements.size()) {
            throw GraphError(label + " has lengths for " + std::to_string(count) + " elements but holds " +
                             std::to_string(source.elements.size()));
        }
        const TypeInfo& element = source.elementType;
        const bool primitive = element.kind == BinaryType::Primitive;
        if (primitive && !IsValuePrimitiveType(static_cast<std::uint8_t>(element.primitive))) {
            throw GraphError(label + " has elements of primitive type " +
                             std::string(Name(element.primitive)));
        }
        // Done ahead of the record, so that the later Convert only looks up a known id for a Class
        // element type.
        if (!primitive) EnsureLibrary(element.LibraryName());
    }

    // The array's record without its elements: one of the single-dimension records where the
    // formatter writes one, a BinaryArray otherwise.
    ArrayRecord ArrayHeader(const ArrayNode& source, std::int32_t id) {
        const TypeInfo& element = source.elementType;
        const bool primitive = element.kind == BinaryType::Primitive;
        ArrayRecord record;
        record.objectId = id;
        record.lengths = source.lengths;
        const bool offsets = source.HasOffsets();
        // The short records have no room for lower bounds or a class name: a plain Int32 array
        // becomes ArraySinglePrimitive, while an array of a Class type or one with offsets needs a
        // BinaryArray.
        if (source.shape == ArrayShape::Single && !offsets &&
            (primitive || element.kind == BinaryType::String || element.kind == BinaryType::Object)) {
            record.type = primitive                            ? RecordType::ArraySinglePrimitive
                          : element.kind == BinaryType::String ? RecordType::ArraySingleString
                                                               : RecordType::ArraySingleObject;
            if (primitive)
                record.elementType = MemberTypeInfo{BinaryType::Primitive, element.primitive, {}, 0};
            else
                record.elementType.kind = element.kind;
            return record;
        }
        record.type = RecordType::BinaryArray;
        switch (source.shape) {
            case ArrayShape::Single:
                record.arrayType = offsets ? BinaryArrayType::SingleOffset : BinaryArrayType::Single;
                break;
            case ArrayShape::Jagged:
                record.arrayType = offsets ? BinaryArrayType::JaggedOffset : BinaryArrayType::Jagged;
                break;
            case ArrayShape::Rectangular:
                record.arrayType =
                    offsets ? BinaryArrayType::RectangularOffset : BinaryArrayType::Rectangular;
                break;
        }
        // Only the offset variants carry lower bounds, so they are left empty for the others.
        if (offsets) record.lowerBounds = source.lowerBounds;
        record.elementType = Convert(element);
        return record;
    }

    // The values of an array of a primitive type, each of that type.
    static std::vector<Primitive> PrimitiveElements(const ArrayNode& source, const std::string& label) {
        const PrimitiveType type = source.elementType.primitive;
        std::vector<Primitive> values;
        values.reserve(source.elements.size());
        for (std::size_t i = 0; i < source.elements.size(); ++i) {
            const Value& value = source.elements[i];
            // The elements follow each other without type marks, so a single value of another size
            // would shift everything a reader takes after it.
            if (!value.IsPrimitive() || TypeOf(value.AsPrimitive()) != type) {
                throw GraphError("element " + std::to_string(i) + " of " + label + " (of " +
                                 std::string(Name(type)) + ") holds " + value.Describe());
            }
            values.push_back(value.AsPrimitive());
        }
        return values;
    }

    // The element records of an array of strings, objects or classes, into the current container.
    void WriteElements(const ArrayNode& source, const std::string& label) {
        const TypeInfo& element = source.elementType;
        for (std::size_t i = 0; i < source.elements.size(); ++i) {
            const Value& value = source.elements[i];
            if (value.IsNull()) {
                // Only counted here; the next Emit or the final flush writes the run. Null, null,
                // null, x gives one null record with count 3 and then the record for x.
                ++_pendingNulls;
            } else if (value.IsPrimitive()) {
                // A primitive among references has to be boxed, which only an element type of
                // Object allows.
                if (element.kind != BinaryType::Object) {
                    throw GraphError("element " + std::to_string(i) + " of " + label + " (of " +
                                     Describe(element) + ") holds " + value.Describe());
                }
                Emit(PrimitiveRecord{value.AsPrimitive(), true});
            } else {
                const NodeRef target = value.AsNode();
                Check(target, "element " + std::to_string(i) + " of " + label);
                if (element.kind == BinaryType::String && _graph.Kind(target) != NodeKind::String) {
                    throw GraphError("element " + std::to_string(i) + " of " + label + " (of String) holds " +
                                     value.Describe());
                }
                // Elements declared Object make value types boxed and referenced; with another
                // element type they are written in place.
                WriteReferenceOrInPlace(target, element.kind == BinaryType::Object);
            }
        }
    }

    const Graph& _graph;
    std::vector<std::int32_t> _ids;  // by node index; 0 until the node has an id
    std::vector<bool> _inProgress;   // value types being written in place
    // Starts at 1 because 0 in _ids means that no id was given yet.
    std::int32_t _nextId = 1;
    // The object last asked for in IdOf; empty at the start and after a new library took a number.
    std::optional<NodeRef> _previous;
    std::int32_t _previousId = 0;
    std::unordered_map<std::string, std::int32_t> _libraries;
    std::unordered_map<std::string, WrittenLayout> _layouts;  // by class name
    std::deque<NodeRef> _queue;
    // The stack of vectors being filled: the stream's records at the bottom, the innermost open
    // class or array on top. The pointers are not owning.
    std::vector<std::vector<Record>*> _containers;
    // Nulls of the array on top that are not written yet; it must be 0 whenever a container is
    // pushed or popped, or the run would go to the wrong place.
    std::int32_t _pendingNulls = 0;
    int _nestedDepth = 0;
};

}  // namespace

RecordStream GraphEncoder::Encode(const Graph& graph) {
    // A new encoder for each call, so ids, layouts and libraries start afresh and encoding the
    // same unchanged graph twice gives the same ids.
    return Encoder(graph).Run();
}

}  // namespace bw::nrbf
