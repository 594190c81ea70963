/*
 * Turns a parsed stream into JSON in two independent views. The record view keeps stream order and
 * recurses: a record that holds other records passes them to List, which calls RecordJson on each
 * again. The graph view is flat: each node becomes one object, and links between nodes are written
 * as ids, so objects that refer to each other in a cycle still end. Both views send primitive
 * values through PrimitiveValue, so a number, character or date looks the same in either. Fields
 * that don't apply to a record or node are mostly left out rather than written as null.
 */
#include "tools/nrbf/JsonDump.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

namespace nrbftool {

namespace nrbf = bw::nrbf;
using nlohmann::json;

namespace {

// Merges several lambdas into one callable for std::visit, with normal overload resolution
// choosing among them. The using line is needed because call operators inherited from different
// bases would otherwise be ambiguous. The guide below lets the lambda types be deduced, as they
// can't be written out.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// JSON has no number for NaN or the infinities, and the library would print them as null, so they
// become strings. A float arrives here widened to double, so 0.1f prints as 0.10000000149011612.
json Real(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return value;
}

// Encodes one UTF-16 unit as UTF-8. 0xE9 takes the two-byte branch: 0xC0 | 3 and 0x80 | 0x29 give
// C3 A9.
std::string Utf8(char16_t code) {
    // Half of a surrogate pair has no valid UTF-8 form of its own, so it becomes the replacement
    // character U+FFFD.
    const char32_t c = (code >= 0xD800 && code <= 0xDFFF) ? 0xFFFD : code;
    std::string text;
    if (c < 0x80) {
        text.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        text.push_back(static_cast<char>(0xC0 | (c >> 6)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        // Three bytes are enough for the rest, since a char16_t can't exceed 0xFFFF; 0x20AC gives
        // E2 82 AC.
        text.push_back(static_cast<char>(0xE0 | (c >> 12)));
        text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    return text;
}

json TypeJson(const nrbf::MemberTypeInfo& type) {
    json out{{"binaryType", nrbf::Name(type.kind)}};
    if (type.kind == nrbf::BinaryType::Primitive || type.kind == nrbf::BinaryType::PrimitiveArray) {
        out["primitiveType"] = nrbf::Name(type.primitive);
    }
    if (type.kind == nrbf::BinaryType::SystemClass || type.kind == nrbf::BinaryType::Class)
        out["className"] = type.className;
    // A system class is identified by its name alone; only the Class kind also carries a library
    // id.
    if (type.kind == nrbf::BinaryType::Class) out["libraryId"] = type.libraryId;
    return out;
}

// Declared ahead because List and RecordJson call each other; the depth of the calls follows the
// nesting of the records.
json RecordJson(const nrbf::Record& record);

json List(const std::vector<nrbf::Record>& records) {
    // Starts as an array so that an empty list prints as [] and not as null.
    json out = json::array();
    for (const nrbf::Record& record : records)
        out.push_back(RecordJson(record));
    return out;
}

json RecordJson(const nrbf::Record& record) {
    json out{{"offset", record.offset}, {"record", nrbf::Name(record.Type())}};
    // There is no catch-all lambda here, so a new kind of record body that none of these accepts
    // stops the build instead of being dropped from the output.
    std::visit(Overloaded{
                   [&](const nrbf::HeaderRecord& header) {
                       out["rootId"] = header.rootId;
                       out["headerId"] = header.headerId;
                       out["majorVersion"] = header.majorVersion;
                       out["minorVersion"] = header.minorVersion;
                   },
                   [&](const nrbf::LibraryRecord& library) {
                       out["libraryId"] = library.libraryId;
                       out["libraryName"] = library.name;
                   },
                   [&](const nrbf::ClassRecord& cls) {
                       out["objectId"] = cls.objectId;
                       // This record type repeats no names or types, only the id of the earlier
                       // object whose class layout it reuses. The dump shows that id as it stands
                       // and doesn't look the layout up.
                       if (cls.type == nrbf::RecordType::ClassWithId) {
                           out["metadataId"] = cls.metadataId;
                       } else {
                           out["name"] = cls.name;
                           out["memberNames"] = cls.memberNames;
                           // Absent for record types that carry no member types, and also for a
                           // class without members.
                           if (!cls.memberTypes.empty()) {
                               json types = json::array();
                               for (const nrbf::MemberTypeInfo& type : cls.memberTypes)
                                   types.push_back(TypeJson(type));
                               out["memberTypes"] = std::move(types);
                           }
                           if (cls.type == nrbf::RecordType::ClassWithMembers ||
                               cls.type == nrbf::RecordType::ClassWithMembersAndTypes) {
                               out["libraryId"] = cls.libraryId;
                           }
                       }
                       out["values"] = List(cls.values);
                   },
                   [&](const nrbf::StringRecord& string) {
                       out["objectId"] = string.objectId;
                       out["value"] = string.value;
                   },
                   [&](const nrbf::ArrayRecord& array) {
                       out["objectId"] = array.objectId;
                       if (array.type == nrbf::RecordType::BinaryArray) {
                           out["arrayType"] = nrbf::Name(array.arrayType);
                           out["rank"] = array.lengths.size();
                       }
                       out["lengths"] = array.lengths;
                       if (!array.lowerBounds.empty()) out["lowerBounds"] = array.lowerBounds;
                       if (array.type == nrbf::RecordType::BinaryArray ||
                           array.type == nrbf::RecordType::ArraySinglePrimitive) {
                           out["elementType"] = TypeJson(array.elementType);
                       }
                       // Primitive elements are held as bare values, while other elements are
                       // records of their own and go back through List. The element kind decides
                       // which of the two is written, under "primitives" or "values".
                       if (array.elementType.kind == nrbf::BinaryType::Primitive) {
                           json values = json::array();
                           for (const nrbf::Primitive& value : array.primitives) {
                               values.push_back(JsonDump::PrimitiveValue(value));
                           }
                           out["primitives"] = std::move(values);
                       } else {
                           out["values"] = List(array.values);
                       }
                   },
                   [&](const nrbf::PrimitiveRecord& primitive) {
                       out["primitiveType"] = nrbf::Name(nrbf::TypeOf(primitive.value));
                       out["value"] = JsonDump::PrimitiveValue(primitive.value);
                   },
                   [&](const nrbf::ReferenceRecord& reference) { out["idRef"] = reference.idRef; },
                   [&](const nrbf::NullRecord& null) {
                       // A plain ObjectNull stands for one null, so a count is written only for
                       // the record types that cover a run of them.
                       if (null.type != nrbf::RecordType::ObjectNull) out["nullCount"] = null.count;
                   },
                   [&](const nrbf::EndRecord&) {},
               },
               record.body);
    return out;
}

json ValueJson(const nrbf::Graph& graph, const nrbf::Value& value) {
    if (value.IsNull()) return nullptr;
    if (value.IsPrimitive()) return JsonDump::PrimitiveValue(value.AsPrimitive());
    // Wrapped in an object so that a link to node 5, {"ref": 5}, can't be mistaken for the integer
    // 5.
    return json{{"ref", graph.FileId(value.AsNode())}};
}

std::string_view ShapeName(nrbf::ArrayShape shape) {
    switch (shape) {
        case nrbf::ArrayShape::Single:
            return "Single";
        case nrbf::ArrayShape::Jagged:
            return "Jagged";
        case nrbf::ArrayShape::Rectangular:
            return "Rectangular";
    }
    return "Single";
}

}  // namespace

json JsonDump::PrimitiveValue(const nrbf::Primitive& value) {
    // An exact non-template match beats the generic lambda, so bool, float and double take their
    // own branches, while the integer types reach the last one without being converted to any of
    // them.
    return std::visit(Overloaded{
                          [](bool v) -> json { return v; },
                          [](float v) -> json { return Real(v); },
                          [](double v) -> json { return Real(v); },
                          [](nrbf::Char v) -> json { return Utf8(v.code); },
                          [](const nrbf::Decimal& v) -> json { return v.ToString(); },
                          [](nrbf::TimeSpan v) -> json {
                              return json{{"ticks", v.ticks}};
                          },
                          [](nrbf::DateTime v) -> json {
                              return json{{"ticks", v.Ticks()}, {"kind", nrbf::Name(v.Kind())}};
                          },
                          [](auto v) -> json { return v; },
                      },
                      value);
}

json JsonDump::Records(const nrbf::RecordStream& stream) {
    return List(stream.records);
}

json JsonDump::GraphObjects(const nrbf::Graph& graph) {
    json objects = json::array();
    for (std::uint32_t i = 0; i < graph.Size(); ++i) {
        const nrbf::NodeRef node{i};
        // The id is the one from the stream, not the index i, so it matches the "ref" values that
        // ValueJson writes.
        json object{{"id", graph.FileId(node)}};
        switch (graph.Kind(node)) {
            case nrbf::NodeKind::String:
                object["kind"] = "string";
                object["value"] = graph.StringAt(node);
                break;
            case nrbf::NodeKind::Class: {
                const nrbf::ClassNode& cls = graph.ClassAt(node);
                object["kind"] = "class";
                object["name"] = cls.name;
                object["library"] = cls.library;
                // Only the unusual cases are written: a missing "valueType" means false, and a
                // missing "typed" means true.
                if (cls.nested) object["valueType"] = true;
                if (!cls.typed) object["typed"] = false;
                json members = json::array();
                for (const nrbf::Member& member : cls.members) {
                    json entry{{"name", member.name}, {"value", ValueJson(graph, member.value)}};
                    if (member.type) entry["type"] = nrbf::Describe(*member.type);
                    members.push_back(std::move(entry));
                }
                object["members"] = std::move(members);
                break;
            }
            case nrbf::NodeKind::Array: {
                const nrbf::ArrayNode& array = graph.ArrayAt(node);
                object["kind"] = "array";
                object["shape"] = ShapeName(array.shape);
                object["elementType"] = nrbf::Describe(array.elementType);
                object["lengths"] = array.lengths;
                if (array.HasOffsets()) object["lowerBounds"] = array.lowerBounds;
                // One flat list whatever the shape; "lengths" is what tells a reader how to split
                // a rectangular array into rows.
                json elements = json::array();
                for (const nrbf::Value& value : array.elements)
                    elements.push_back(ValueJson(graph, value));
                object["elements"] = std::move(elements);
                break;
            }
        }
        objects.push_back(std::move(object));
    }
    // A graph without a root gives 0 here, as Root is asked for only after HasRoot.
    return json{{"root", graph.HasRoot() ? graph.FileId(graph.Root()) : 0}, {"objects", std::move(objects)}};
}

}  // namespace nrbftool
