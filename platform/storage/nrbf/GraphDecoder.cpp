/*
 * Rebuilds an object graph from a flat list of parsed records in two passes. The first walks the
 * top-level records in order, adds a node for each object and recurses into the values held inside
 * classes and arrays; libraries and class layouts must come before the records that use them. A
 * reference only leaves a null and an entry in a waiting list, since its target may come later.
 * The second pass fills those slots once every id is known, and only then is the root looked up.
 * Input that breaks a rule ends in a FormatError carrying the byte offset of the record at fault.
 */
#include "platform/storage/nrbf/GraphDecoder.h"

#include <string>
#include <unordered_map>

#include "platform/storage/nrbf/FormatError.h"

namespace bw::nrbf {

namespace {

// Class layouts copied into ClassWithId objects may cost this many bytes per stream byte (plus
// a fixed allowance): enough for any real stream, and a bound for one that names a long layout
// from many tiny records.
constexpr std::size_t CopyBytesPerStreamByte = 64;
// With the factor above, a stream of 1,000 bytes gets 1,048,576 + 64,000 = 1,112,576 bytes to
// spend on copied layouts and library names.
constexpr std::size_t CopyAllowance = std::size_t{1} << 20;

// Serves one stream only: Run moves the graph out at the end, and the id tables belong to that
// stream's numbering. The stream is held by reference and must outlive the decoder.
class Decoder {
  public:
    explicit Decoder(const RecordStream& stream)
        : _stream(stream), _copyBudget(CopyAllowance + CopyBytesPerStreamByte * stream.endOffset) {}

    // Resolve has to wait for the loop to end, because a reference may name an object from a later
    // record. The root is searched among all defined ids, so it need not be the first object.
    Graph Run() {
        const std::vector<Record>& records = _stream.records;
        if (records.empty() || records.front().Type() != RecordType::SerializedStreamHeader) {
            throw FormatError(0, "", 0, "the stream does not start with a SerializedStreamHeader record");
        }
        const HeaderRecord& header = std::get<HeaderRecord>(records.front().body);
        bool ended = false;
        // Index 0 is the header checked above. The loop stops at MessageEnd, so records after it
        // are not looked at.
        for (std::size_t i = 1; i < records.size() && !ended; ++i) {
            const Record& record = records[i];
            switch (record.Type()) {
                case RecordType::BinaryLibrary:
                    AddLibrary(record);
                    break;
                case RecordType::MessageEnd:
                    ended = true;
                    break;
                default:
                    if (!IsObject(record))
                        Fail(record, "this record cannot stand at the top level of a stream");
                    DecodeObject(record, false);
            }
        }
        if (!ended) throw FormatError(_stream.endOffset, "", 0, "the stream has no MessageEnd record");
        Resolve();
        const auto root = _nodes.find(header.rootId);
        if (root == _nodes.end()) {
            // The offset points one byte into the header record, past its record type byte, where
            // the root id is stored.
            throw FormatError(records.front().offset + 1, Name(RecordType::SerializedStreamHeader),
                              records.front().offset,
                              "the root object id " + std::to_string(header.rootId) + " is never defined");
        }
        _graph.SetRoot(root->second.node);
        // A member is not moved implicitly on return, so without std::move the whole graph would
        // be copied.
        return std::move(_graph);
    }

  private:
    struct Defined {
        NodeRef node;
        std::size_t offset;
    };
    // A MemberReference waiting for every object to be known.
    struct Pending {
        NodeRef owner;
        // Position in the owner's members or elements, depending on which kind of node the owner
        // is.
        std::size_t index;
        std::int32_t id;
        // Where the reference record itself stands, kept so that Resolve can still report the
        // place when the target turns out to be missing.
        std::size_t offset;
    };

    [[noreturn]] static void Fail(const Record& record, const std::string& problem) {
        throw FormatError(record.offset, Name(record.Type()), record.offset, problem);
    }

    // The numbers are positions in the variant of Record::body: 2 is a class, 3 a string, 4 an
    // array, and DecodeValue goes on with 5 for a primitive, 6 for a reference and 7 for a null.
    // Reordering the variant means changing this test and both switches together.
    static bool IsObject(const Record& record) {
        return record.body.index() >= 2 && record.body.index() <= 4;
    }

    // The comparison comes before the subtraction because the budget is unsigned and would wrap
    // round to a huge value instead of going negative.
    void Spend(const Record& record, std::size_t bytes) {
        if (bytes > _copyBudget)
            Fail(record, "the class layouts this stream repeats would take too much memory");
        _copyBudget -= bytes;
    }

    // Also called from the value loops of classes and arrays, since a library record may stand
    // between two values there.
    void AddLibrary(const Record& record) {
        const LibraryRecord& library = std::get<LibraryRecord>(record.body);
        if (!_libraries.emplace(library.libraryId, library.name).second) {
            Fail(record, "library id " + std::to_string(library.libraryId) + " is defined twice");
        }
    }

    // Each use is charged with the length of the name, because callers copy it into a class or
    // type. A short record naming a long library many times therefore uses up the budget.
    const std::string& LibraryName(const Record& record, std::int32_t id) {
        const auto library = _libraries.find(id);
        if (library == _libraries.end()) {
            Fail(record, "library id " + std::to_string(id) + " names no earlier BinaryLibrary record");
        }
        Spend(record, library->second.size());
        return library->second;
    }

    // Only the Class kind carries a library id. For the other kinds the library stays empty and
    // nothing is charged.
    TypeInfo Convert(const Record& record, const MemberTypeInfo& info) {
        TypeInfo type;
        type.kind = info.kind;
        type.primitive = info.primitive;
        type.className = info.className;
        if (info.kind == BinaryType::Class) type.library = LibraryName(record, info.libraryId);
        return type;
    }

    // Ids are unique across top-level and nested objects alike. Negative ids pass; the encoder
    // gives them to value types written in place.
    void Define(const Record& record, std::int32_t id, NodeRef node) {
        if (id == 0) Fail(record, "object id 0 is not allowed");
        const auto [it, inserted] = _nodes.emplace(id, Defined{node, record.offset});
        if (!inserted) {
            Fail(record, "object id " + std::to_string(id) + " is already used by the record at byte " +
                             std::to_string(it->second.offset));
        }
        _graph.SetFileId(node, id);
    }

    // Callers must pass a class, string or array record, as the default branch takes whatever is
    // left for an array. The nested flag matters to classes only.
    NodeRef DecodeObject(const Record& record, bool nested) {
        switch (record.body.index()) {
            case 2:
                return DecodeClass(record, nested);
            case 3: {
                const StringRecord& string = std::get<StringRecord>(record.body);
                const NodeRef node = _graph.MakeString(string.value);
                Define(record, string.objectId, node);
                return node;
            }
            default:
                return DecodeArray(record);
        }
    }

    // Works in three steps: register the node under its id, fill in names and types (copied from
    // an earlier class or taken from the record), then match the values to the members by
    // position. Values that are objects come back here through DecodeValue.
    NodeRef DecodeClass(const Record& record, bool nested) {
        const ClassRecord& source = std::get<ClassRecord>(record.body);
        const NodeRef node = _graph.Add(ClassNode{});
        Define(record, source.objectId, node);
        ClassNode& target = _graph.ClassAt(node);
        target.nested = nested;
        if (source.type == RecordType::ClassWithId) {
            // The id may name a class that itself borrowed its layout, since every decoded class
            // is entered in _layouts. It cannot name the object being decoded, whose entry is made
            // further down.
            const auto layout = _layouts.find(source.metadataId);
            if (layout == _layouts.end()) {
                Fail(record, "metadata id " + std::to_string(source.metadataId) +
                                 " names no earlier record that gave a class layout");
            }
            const ClassNode& model = _graph.ClassAt(layout->second);
            // The cost covers the strings and the Member structs about to be copied, and is spent
            // before any copying starts. A 10-byte class name, a 20-byte library and two untyped
            // members with 4-byte names cost 38 bytes plus twice sizeof(Member).
            std::size_t cost = model.name.size() + model.library.size();
            for (const Member& member : model.members) {
                cost += member.name.size() + sizeof(Member);
                if (member.type) cost += member.type->className.size() + member.type->library.size();
            }
            Spend(record, cost);
            target.name = model.name;
            target.library = model.library;
            target.typed = model.typed;
            target.members.reserve(model.members.size());
            for (const Member& member : model.members)
                target.members.push_back(Member{member.name, {}, member.type});
        } else {
            target.name = source.name;
            target.typed = source.type == RecordType::SystemClassWithMembersAndTypes ||
                           source.type == RecordType::ClassWithMembersAndTypes;
            // The two system record types have no library id. Their library stays empty, which is
            // how the encoder later recognises a system class.
            if (source.type == RecordType::ClassWithMembers ||
                source.type == RecordType::ClassWithMembersAndTypes) {
                target.library = LibraryName(record, source.libraryId);
            }
            // The loop below indexes memberTypes by the position of the name, so both lists must
            // have the same length.
            if (target.typed && source.memberTypes.size() != source.memberNames.size()) {
                Fail(record, "the record has " + std::to_string(source.memberNames.size()) +
                                 " member names but " + std::to_string(source.memberTypes.size()) +
                                 " member types");
            }
            target.members.reserve(source.memberNames.size());
            for (std::size_t i = 0; i < source.memberNames.size(); ++i) {
                std::optional<TypeInfo> type;
                if (target.typed) type = Convert(record, source.memberTypes[i]);
                target.members.push_back(Member{source.memberNames[i], {}, std::move(type)});
            }
        }
        // Entered before the values are decoded, so that an object nested in this one can already
        // name its layout.
        _layouts.emplace(source.objectId, node);

        const std::size_t count = target.members.size();
        std::size_t index = 0;
        // Library records are taken out of the sequence and fill no member. With three members,
        // the values may be a string, a library, a null and a class.
        for (const Record& value : source.values) {
            if (value.Type() == RecordType::BinaryLibrary) {
                AddLibrary(value);
                continue;
            }
            // Checked before the member is accessed, as a surplus value would index past the end
            // of the vector.
            if (index == count)
                Fail(value, "class " + target.name + " has only " + std::to_string(count) + " members");
            if (const NullRecord* null = std::get_if<NullRecord>(&value.body); null && null->count != 1) {
                Fail(value, "a run of nulls can only stand inside an array");
            }
            // `target` stays valid while nested objects are added: the graph does not move nodes.
            target.members[index].value = DecodeValue(value, node, index);
            ++index;
        }
        if (index != count) {
            Fail(record, "class " + target.name + " has " + std::to_string(count) +
                             " members but the record holds " + std::to_string(index) + " values");
        }
        return node;
    }

    // Shape, bounds and element type are settled first, because the expected element count decides
    // how the values are read and when there are too many or too few.
    NodeRef DecodeArray(const Record& record) {
        const ArrayRecord& source = std::get<ArrayRecord>(record.body);
        const NodeRef node = _graph.Add(ArrayNode{});
        Define(record, source.objectId, node);
        ArrayNode& target = _graph.ArrayAt(node);
        // The Offset variants map to the same shapes as the plain ones. What sets them apart, the
        // lower bounds, is kept in its own field.
        switch (source.arrayType) {
            case BinaryArrayType::Jagged:
            case BinaryArrayType::JaggedOffset:
                target.shape = ArrayShape::Jagged;
                break;
            case BinaryArrayType::Rectangular:
            case BinaryArrayType::RectangularOffset:
                target.shape = ArrayShape::Rectangular;
                break;
            default:
                target.shape = ArrayShape::Single;
                break;
        }
        // The arrayType field counts only for BinaryArray records; every other array record is
        // one-dimensional.
        if (source.type != RecordType::BinaryArray) target.shape = ArrayShape::Single;
        if (source.lengths.empty()) Fail(record, "the array has no dimensions");
        target.lengths = source.lengths;
        target.lowerBounds = source.lowerBounds;
        // Records without bounds mean index 0 in each dimension. Filling them in gives every node
        // one bound per length, which the encoder insists on.
        if (target.lowerBounds.empty()) target.lowerBounds.assign(target.lengths.size(), 0);
        if (target.lowerBounds.size() != target.lengths.size())
            Fail(record, "the array has lower bounds for another rank");
        target.elementType = Convert(record, source.elementType);
        const std::int64_t count = target.ElementCount();
        if (count < 0 || count > INT32_MAX) Fail(record, "the array lengths are out of range");

        // Primitive elements come as one block of plain values instead of one record each, so the
        // count is compared once and no nulls or references can occur.
        if (source.elementType.kind == BinaryType::Primitive) {
            if (static_cast<std::int64_t>(source.primitives.size()) != count) {
                Fail(record, "the array should hold " + std::to_string(count) + " values, it holds " +
                                 std::to_string(source.primitives.size()));
            }
            target.elements.reserve(source.primitives.size());
            for (const Primitive& value : source.primitives)
                target.elements.emplace_back(value);
            return node;
        }
        for (const Record& value : source.values) {
            if (value.Type() == RecordType::BinaryLibrary) {
                AddLibrary(value);
                continue;
            }
            // Room left in the array. With length 10 and three elements stored, a run of 7 nulls
            // fits exactly and a run of 8 is refused.
            const std::int64_t left = count - static_cast<std::int64_t>(target.elements.size());
            if (const NullRecord* null = std::get_if<NullRecord>(&value.body)) {
                if (null->count < 1 || null->count > left)
                    Fail(value, "the nulls run past the end of the array");
                target.elements.resize(target.elements.size() + static_cast<std::size_t>(null->count));
                continue;
            }
            if (left == 0)
                Fail(value, "the array holds more than its " + std::to_string(count) + " elements");
            const std::size_t index = target.elements.size();
            target.elements.emplace_back();
            target.elements[index] = DecodeValue(value, node, index);
        }
        if (static_cast<std::int64_t>(target.elements.size()) != count) {
            Fail(record, "the array should hold " + std::to_string(count) + " elements, it holds " +
                             std::to_string(target.elements.size()));
        }
        return node;
    }

    // Owner and index say where the value will be stored. They are needed only for a reference,
    // whose slot stays null until Resolve fills it.
    Value DecodeValue(const Record& value, NodeRef owner, std::size_t index) {
        switch (value.body.index()) {
            case 5:
                return Value(std::get<PrimitiveRecord>(value.body).value);
            case 6:
                _pending.push_back(
                    Pending{owner, index, std::get<ReferenceRecord>(value.body).idRef, value.offset});
                return Value();
            case 7:
                return Value();
            case 2:
            case 3:
            case 4:
                // An object standing inside another is marked nested if it is a class, which makes
                // the encoder write it in place again.
                return Value(DecodeObject(value, true));
            default:
                Fail(value, "this record cannot stand for a value");
        }
    }

    // Slots are found by node and index, so cycles and references of an object to itself need no
    // special treatment. Owners are classes or arrays only, as just those two decoders pass
    // themselves on as owner.
    void Resolve() {
        for (const Pending& pending : _pending) {
            const auto target = _nodes.find(pending.id);
            if (target == _nodes.end()) {
                throw FormatError(
                    pending.offset, Name(RecordType::MemberReference), pending.offset,
                    "it names object " + std::to_string(pending.id) + ", which the stream never defines");
            }
            const Value value(target->second.node);
            if (_graph.IsClass(pending.owner)) {
                _graph.ClassAt(pending.owner).members[pending.index].value = value;
            } else {
                _graph.ArrayAt(pending.owner).elements[pending.index] = value;
            }
        }
    }

    const RecordStream& _stream;
    Graph _graph;
    std::unordered_map<std::int32_t, std::string> _libraries;
    // By object id, for nested objects as well as top-level ones.
    std::unordered_map<std::int32_t, Defined> _nodes;
    std::unordered_map<std::int32_t, NodeRef> _layouts;  // class object id → the node holding the layout
    std::vector<Pending> _pending;
    // Bytes that may still be copied; only Spend lowers it.
    std::size_t _copyBudget;
};

}  // namespace

Graph GraphDecoder::Decode(const RecordStream& stream) {
    return Decoder(stream).Run();
}

}  // namespace bw::nrbf
