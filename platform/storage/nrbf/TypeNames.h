#pragma once
// .NET type and library names as streams spell them, and the matching rules callers use to
// map their own types to the classes of a stream.

#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/nrbf/FormatEnums.h"

namespace bw::nrbf {

struct TypeInfo;

class TypeNames {
  public:
    // The library of the system types; classes of it are written without a library record.
    static constexpr std::string_view CoreLibrary =
        "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
    static constexpr std::string_view ListPrefix = "System.Collections.Generic.List`1";

    // "System.Int32" for Int32 and so on.
    static std::string PrimitiveFullName(PrimitiveType type);

    // The name without its namespace and without generic arguments: "Mission" for
    // "Game.Missions.Mission", "List`1" for a generic list, "Mission[]" for an array of them.
    static std::string ShortName(std::string_view fullName);
    // Whether a stream's class name names the wanted type: equal, or equal after the last "."
    // (so that a file written under another namespace still maps to the same type).
    static bool Matches(std::string_view fullName, std::string_view wanted);

    // Whether the name is that of an array type ("T[]", "T[,]", "T[*]").
    static bool IsArrayName(std::string_view fullName);

    struct GenericArgument {
        std::string name;     // "Game.Missions.Mission"
        std::string library;  // "Assembly-CSharp, Version=0.0.0.0, ..."; may be empty
    };
    // The generic arguments of a name such as "List`1[[A.B, Lib],[C, Lib]]"; empty when it
    // has none or they cannot be read.
    static std::vector<GenericArgument> GenericArguments(std::string_view fullName);

    // "System.Collections.Generic.List`1[[<element>, <library>]]", the core library standing in
    // for types without a library of their own.
    static std::string ListName(const TypeInfo& elementType);
    static bool IsListName(std::string_view fullName);

    // "[]" for one dimension from zero, "[*]" for one dimension with another lower bound,
    // "[,]" for two dimensions and so on.
    static std::string ArraySuffix(int rank, bool offset);
};

}  // namespace bw::nrbf
