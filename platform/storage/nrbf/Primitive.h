#pragma once
// Primitive values as the format carries them: the fixed-size numbers, Boolean, Char (one
// UTF-16 code unit, UTF-8 on the wire), Decimal, TimeSpan and DateTime.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/storage/nrbf/Decimal.h"
#include "platform/storage/nrbf/FormatEnums.h"

namespace bw::nrbf {

// A .NET char: one UTF-16 code unit.
struct Char {
    char16_t code = 0;
    friend bool operator==(const Char&, const Char&) = default;
};

// A .NET TimeSpan: signed 100-nanosecond ticks.
struct TimeSpan {
    std::int64_t ticks = 0;
    friend bool operator==(const TimeSpan&, const TimeSpan&) = default;
};

// What a .NET DateTime says about its time zone.
enum class DateTimeKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2, LocalAmbiguousDst = 3 };

// A .NET DateTime as streams carry it: 62 bits of 100-nanosecond ticks since 0001-01-01 and
// the kind in the top two bits.
struct DateTime {
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    std::uint64_t raw = 0;

    static constexpr DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified) {
        return DateTime{(static_cast<std::uint64_t>(ticks) & TicksMask) |
                        (std::uint64_t{static_cast<std::uint8_t>(kind)} << 62)};
    }
    constexpr std::int64_t Ticks() const { return static_cast<std::int64_t>(raw & TicksMask); }
    constexpr DateTimeKind Kind() const { return static_cast<DateTimeKind>(raw >> 62); }
    friend bool operator==(const DateTime&, const DateTime&) = default;

  private:
    static constexpr std::uint64_t TicksMask = 0x3FFF'FFFF'FFFF'FFFFull;
};

std::string_view Name(DateTimeKind kind);

// One primitive value; the alternative says its primitive type.
using Primitive =
    std::variant<bool, std::uint8_t, std::int8_t, std::int16_t, std::uint16_t, std::int32_t, std::uint32_t,
                 std::int64_t, std::uint64_t, float, double, Char, Decimal, TimeSpan, DateTime>;

PrimitiveType TypeOf(const Primitive& value);

// The value of an integer primitive (Byte .. UInt64, Char) as a 64-bit signed integer; nullopt
// for other types and for a UInt64 above the 64-bit signed range.
std::optional<std::int64_t> AsInteger(const Primitive& value);

// The zero value of a primitive type (false, 0, an empty Char, 0 ticks); nullopt for None,
// Null and String, which carry no value.
std::optional<Primitive> ZeroOf(PrimitiveType type);

// A readable form of the value (numbers as C++ prints them, Decimal as its text).
std::string ToString(const Primitive& value);

// True for the alternatives of Primitive, so that values can be built from plain C++ numbers.
template <class T>
inline constexpr bool IsPrimitiveAlternative =
    std::is_same_v<T, bool> || std::is_same_v<T, std::uint8_t> || std::is_same_v<T, std::int8_t> ||
    std::is_same_v<T, std::int16_t> || std::is_same_v<T, std::uint16_t> || std::is_same_v<T, std::int32_t> ||
    std::is_same_v<T, std::uint32_t> || std::is_same_v<T, std::int64_t> || std::is_same_v<T, std::uint64_t> ||
    std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, Char> ||
    std::is_same_v<T, Decimal> || std::is_same_v<T, TimeSpan> || std::is_same_v<T, DateTime>;

}  // namespace bw::nrbf
