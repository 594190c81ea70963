/*
 * Turns a TypeInfo into text and answers questions about it by switching on kind. className is
 * read for SystemClass and Class, library for Class, and primitive for Primitive and
 * PrimitiveArray. FullName gives the .NET spelling that TypeNames::ListName builds on, while
 * Describe gives a short text for people to read.
 */
#include "platform/storage/nrbf/TypeInfo.h"

#include "platform/storage/nrbf/TypeNames.h"

namespace bw::nrbf {

std::string TypeInfo::FullName() const {
    switch (kind) {
        case BinaryType::Primitive:
            return TypeNames::PrimitiveFullName(primitive);
        case BinaryType::String:
            return "System.String";
        case BinaryType::Object:
            return "System.Object";
        case BinaryType::SystemClass:
        case BinaryType::Class:
            return className;
        case BinaryType::ObjectArray:
            return "System.Object[]";
        case BinaryType::StringArray:
            return "System.String[]";
        case BinaryType::PrimitiveArray:
            return TypeNames::PrimitiveFullName(primitive) + "[]";
    }
    return className;
}

const std::string& TypeInfo::LibraryName() const {
    // The function returns a reference, so the empty answer must be a static string that outlives
    // the call.
    static const std::string none;
    return kind == BinaryType::Class ? library : none;
}

bool TypeInfo::IsArrayType() const {
    switch (kind) {
        case BinaryType::ObjectArray:
        case BinaryType::StringArray:
        case BinaryType::PrimitiveArray:
            return true;
        case BinaryType::SystemClass:
        case BinaryType::Class:
            // A class entry can still be an array by its name: "Ns.Item[]" counts as one,
            // "Ns.Item" does not.
            return TypeNames::IsArrayName(className);
        default:
            return false;
    }
}

std::string Describe(const TypeInfo& type) {
    switch (type.kind) {
        case BinaryType::Primitive:
            return std::string(Name(type.primitive));
        case BinaryType::PrimitiveArray:
            return "PrimitiveArray " + std::string(Name(type.primitive));
        case BinaryType::SystemClass:
            return "SystemClass " + type.className;
        case BinaryType::Class:
            return "Class " + type.className + " (" + type.library + ")";
        default:
            return std::string(Name(type.kind));
    }
}

}  // namespace bw::nrbf
