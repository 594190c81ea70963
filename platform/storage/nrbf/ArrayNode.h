#pragma once
// An array in an object graph: the declared element type, its shape (one dimension, an array
// of arrays, or several dimensions), the length and lower bound of each dimension, and the
// elements in row-major order (the last index runs fastest).

#include <cstdint>
#include <vector>

#include "platform/storage/nrbf/TypeInfo.h"
#include "platform/storage/nrbf/Value.h"

namespace bw::nrbf {

enum class ArrayShape : std::uint8_t { Single, Jagged, Rectangular };

struct ArrayNode {
    ArrayShape shape = ArrayShape::Single;
    TypeInfo elementType;
    std::vector<std::int32_t> lengths{0};
    std::vector<std::int32_t> lowerBounds{0};
    std::vector<Value> elements;

    // A one-dimensional array from index 0; jagged when the elements are arrays themselves.
    static ArrayNode OneDimensional(TypeInfo elementType, std::vector<Value> elements);

    int Rank() const { return static_cast<int>(lengths.size()); }
    bool HasOffsets() const;
    // The product of the lengths; -1 when it overflows 64 bits.
    std::int64_t ElementCount() const;
    // The .NET name of the array's type ("Game.Mission[]", "System.Int32[,]").
    std::string TypeName() const;
    // The type a member that holds this array declares: PrimitiveArray, StringArray or
    // ObjectArray for one-dimensional arrays of those, else a class named after the array type
    // in the library of its element type.
    TypeInfo TypeAsMember() const;
};

}  // namespace bw::nrbf
