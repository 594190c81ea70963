#pragma once
// The declared type of a class member or of an array's elements, as the member type
// information of a record gives it: a primitive type, String, Object, a system class or a
// user class (by full name and library name), or one of the three array kinds with a name of
// their own (object[], string[], primitive[]).

#include <string>

#include "platform/storage/nrbf/FormatEnums.h"

namespace bw::nrbf {

struct TypeInfo {
    BinaryType kind = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;  // Primitive and PrimitiveArray
    std::string className;                          // SystemClass and Class
    std::string library;                            // Class: the library's name

    static TypeInfo Primitive(PrimitiveType type) { return {BinaryType::Primitive, type, {}, {}}; }
    static TypeInfo String() { return {BinaryType::String, PrimitiveType::None, {}, {}}; }
    static TypeInfo Object() { return {BinaryType::Object, PrimitiveType::None, {}, {}}; }
    static TypeInfo SystemClass(std::string name) {
        return {BinaryType::SystemClass, PrimitiveType::None, std::move(name), {}};
    }
    // A class of the given library; with an empty library name it is a system class.
    static TypeInfo Class(std::string name, std::string library) {
        if (library.empty()) return SystemClass(std::move(name));
        return {BinaryType::Class, PrimitiveType::None, std::move(name), std::move(library)};
    }
    static TypeInfo ObjectArray() { return {BinaryType::ObjectArray, PrimitiveType::None, {}, {}}; }
    static TypeInfo StringArray() { return {BinaryType::StringArray, PrimitiveType::None, {}, {}}; }
    static TypeInfo PrimitiveArray(PrimitiveType type) { return {BinaryType::PrimitiveArray, type, {}, {}}; }

    // The .NET full name of the type ("System.Int32", "System.String[]", the class name).
    std::string FullName() const;
    // The library the type lives in; empty for the core library.
    const std::string& LibraryName() const;
    // Whether values of the type are arrays (elements of such a type make an array jagged).
    bool IsArrayType() const;

    friend bool operator==(const TypeInfo&, const TypeInfo&) = default;
};

// A readable form: "Int32", "String", "Class Ns.Type (Lib)", "PrimitiveArray Byte".
std::string Describe(const TypeInfo& type);

}  // namespace bw::nrbf
