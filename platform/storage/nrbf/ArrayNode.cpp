/*
 * Builds one-dimensional arrays and works out from an array's shape, lengths and lower bounds its
 * element count, its type name and the type a member holding it declares. TypeAsMember falls back
 * on TypeName, and both ask HasOffsets, so a lower bound other than 0 can change both answers.
 */
#include "platform/storage/nrbf/ArrayNode.h"

#include "platform/storage/nrbf/TypeNames.h"

namespace bw::nrbf {

namespace {

// The primitive types whose one-dimensional arrays have a member type of their own; Decimal,
// DateTime and TimeSpan arrays are named as system classes instead.
bool HasPrimitiveArrayType(PrimitiveType type) {
    return type != PrimitiveType::Decimal && type != PrimitiveType::DateTime &&
           type != PrimitiveType::TimeSpan;
}

}  // namespace

ArrayNode ArrayNode::OneDimensional(TypeInfo elementType, std::vector<Value> elements) {
    ArrayNode array;
    // The element type is asked here because the next line moves it away; the length below is
    // likewise taken before the elements are moved.
    array.shape = elementType.IsArrayType() ? ArrayShape::Jagged : ArrayShape::Single;
    array.elementType = std::move(elementType);
    array.lengths = {static_cast<std::int32_t>(elements.size())};
    array.lowerBounds = {0};
    array.elements = std::move(elements);
    return array;
}

bool ArrayNode::HasOffsets() const {
    for (std::int32_t bound : lowerBounds) {
        if (bound != 0) return true;
    }
    return false;
}

std::int64_t ArrayNode::ElementCount() const {
    std::int64_t count = 1;
    for (std::int32_t length : lengths) {
        if (length < 0) return -1;
        // Dividing first finds the overflow before the product is formed. A zero length skips the
        // division and makes the count 0.
        if (length != 0 && count > INT64_MAX / length) return -1;
        count *= length;
    }
    return count;
}

std::string ArrayNode::TypeName() const {
    const bool oneDimension = shape != ArrayShape::Rectangular;
    return elementType.FullName() +
           TypeNames::ArraySuffix(oneDimension ? 1 : Rank(), oneDimension && HasOffsets());
}

TypeInfo ArrayNode::TypeAsMember() const {
    // Jagged and offset arrays skip the switch and are named as classes, even when their elements
    // are primitives.
    if (shape == ArrayShape::Single && !HasOffsets()) {
        switch (elementType.kind) {
            case BinaryType::Primitive:
                if (HasPrimitiveArrayType(elementType.primitive))
                    return TypeInfo::PrimitiveArray(elementType.primitive);
                break;
            case BinaryType::String:
                return TypeInfo::StringArray();
            case BinaryType::Object:
                return TypeInfo::ObjectArray();
            default:
                break;
        }
    }
    return TypeInfo::Class(TypeName(), elementType.LibraryName());
}

}  // namespace bw::nrbf
