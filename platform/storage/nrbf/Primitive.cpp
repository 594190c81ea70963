/*
 * Answers questions about a Primitive from the alternative its variant holds: its type tag, its
 * value as a 64-bit integer and its text. The tag comes from a table indexed by the variant's
 * position, while the two value conversions visit the variant with a set of lambdas. ZeroOf goes
 * the other way, from a type tag to a value holding the matching alternative. Nothing here keeps
 * state.
 */
#include "platform/storage/nrbf/Primitive.h"

#include <array>
#include <cstdio>

namespace bw::nrbf {

namespace {

// The primitive type of each alternative of Primitive, in the variant's order.
constexpr std::array<PrimitiveType, std::variant_size_v<Primitive>> TypeByIndex{
    PrimitiveType::Boolean, PrimitiveType::Byte,     PrimitiveType::SByte,    PrimitiveType::Int16,
    PrimitiveType::UInt16,  PrimitiveType::Int32,    PrimitiveType::UInt32,   PrimitiveType::Int64,
    PrimitiveType::UInt64,  PrimitiveType::Single,   PrimitiveType::Double,   PrimitiveType::Char,
    PrimitiveType::Decimal, PrimitiveType::TimeSpan, PrimitiveType::DateTime,
};

// Merges several lambdas into one visitor. An exact match wins over a generic auto lambda, so
// callers list the special types and leave the rest to auto.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// With 9 digits for a float and 17 for a double, the text is enough to get the same finite value
// back; 64 bytes hold the longest result.
std::string FormatReal(double value, int digits) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
    return buffer;
}

}  // namespace

std::string_view Name(DateTimeKind kind) {
    switch (kind) {
        case DateTimeKind::Unspecified:
            return "Unspecified";
        case DateTimeKind::Utc:
            return "Utc";
        case DateTimeKind::Local:
            return "Local";
        case DateTimeKind::LocalAmbiguousDst:
            return "LocalAmbiguousDst";
    }
    // Kind() yields two bits, so the four cases cover every value it can return.
    return "Unspecified";
}

PrimitiveType TypeOf(const Primitive& value) {
    // The table must follow the order of the variant's alternatives. Its length comes from the
    // variant, so a forgotten entry still compiles and is zero-filled.
    return TypeByIndex[value.index()];
}

std::optional<std::int64_t> AsInteger(const Primitive& value) {
    // bool, float and double need their own lambdas: the generic one would accept them too,
    // turning true into 1 and 2.7 into 2.
    return std::visit(Overloaded{
                          [](bool) -> std::optional<std::int64_t> { return std::nullopt; },
                          [](float) -> std::optional<std::int64_t> { return std::nullopt; },
                          [](double) -> std::optional<std::int64_t> { return std::nullopt; },
                          [](const Decimal&) -> std::optional<std::int64_t> { return std::nullopt; },
                          [](TimeSpan) -> std::optional<std::int64_t> { return std::nullopt; },
                          [](DateTime) -> std::optional<std::int64_t> { return std::nullopt; },
                          [](Char c) -> std::optional<std::int64_t> { return c.code; },
                          [](std::uint64_t v) -> std::optional<std::int64_t> {
                              // INT64_MAX itself still converts; one more would come out negative
                              // after the cast.
                              if (v > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
                              return static_cast<std::int64_t>(v);
                          },
                          [](auto v) -> std::optional<std::int64_t> { return static_cast<std::int64_t>(v); },
                      },
                      value);
}

std::optional<Primitive> ZeroOf(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
            return Primitive(false);
        case PrimitiveType::Byte:
            return Primitive(std::uint8_t{0});
        case PrimitiveType::Char:
            return Primitive(Char{});
        case PrimitiveType::Decimal:
            return Primitive(Decimal{});
        case PrimitiveType::Double:
            return Primitive(0.0);
        case PrimitiveType::Int16:
            return Primitive(std::int16_t{0});
        case PrimitiveType::Int32:
            return Primitive(std::int32_t{0});
        case PrimitiveType::Int64:
            return Primitive(std::int64_t{0});
        case PrimitiveType::SByte:
            return Primitive(std::int8_t{0});
        case PrimitiveType::Single:
            return Primitive(0.0f);
        case PrimitiveType::TimeSpan:
            return Primitive(TimeSpan{});
        case PrimitiveType::DateTime:
            return Primitive(DateTime{});
        case PrimitiveType::UInt16:
            return Primitive(std::uint16_t{0});
        case PrimitiveType::UInt32:
            return Primitive(std::uint32_t{0});
        case PrimitiveType::UInt64:
            return Primitive(std::uint64_t{0});
        // An unknown tag value also ends here, not only the types without a value.
        default:
            return std::nullopt;
    }
}

// Byte and SByte reach the generic lambda, where to_string promotes them to int, so a Byte of 65
// gives "65" and not "A".
std::string ToString(const Primitive& value) {
    return std::visit(
        Overloaded{
            [](bool v) -> std::string { return v ? "true" : "false"; },
            [](float v) { return FormatReal(v, 9); },
            [](double v) { return FormatReal(v, 17); },
            [](const Decimal& v) { return v.ToString(); },
            [](TimeSpan v) { return std::to_string(v.ticks); },
            [](DateTime v) { return std::to_string(v.Ticks()) + " " + std::string(Name(v.Kind())); },
            [](Char c) {
                // Shown as a code, since half of a surrogate pair has no text of its own: 0x41
                // gives "U+0041".
                char buffer[16];
                std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c.code));
                return std::string(buffer);
            },
            [](auto v) { return std::to_string(v); },
        },
        value);
}

}  // namespace bw::nrbf
