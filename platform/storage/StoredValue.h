#pragma once
// One value as the settings store's file holds it: the type recorded beside it (0 int, 1 float,
// 2 string; a file written by other means may hold anything there) and the value itself as
// SQLite keeps it (nothing, a 64-bit whole number, a double, a text). Reads ask for it as an
// int, a float or a text; it converts when it does so exactly (the text "3" is the int 3, the
// int 3 is the float 3), and refuses otherwise (the text "seven" is no int, 2^33 is no 32-bit
// int, 2.5 is no int).

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace bw {

struct StoredValue {
    enum class Reading {
        AsStored,   // the value is of the type asked for
        Converted,  // another type, read exactly as the one asked for
        Refused,    // it cannot be read as the type asked for
    };
    template <typename T>
    struct Read {
        Reading reading = Reading::Refused;
        std::optional<T> value;
    };

    // The type column's values the store itself writes.
    static constexpr int IntType = 0;
    static constexpr int FloatType = 1;
    static constexpr int StringType = 2;

    int type = StringType;
    std::variant<std::monostate, std::int64_t, double, std::string> value;

    Read<int> AsInt() const;
    Read<float> AsFloat() const;
    Read<std::string> AsString() const;

    // The type a reader would naturally take it for: the recorded type when it fits the value,
    // else the one the value itself has (0, 1 or 2).
    int NaturalType() const;
    // What it is, for a log line: `the text "seven"`, `the whole number 8589934592 (recorded as
    // type 0)`. Long texts are cut short.
    std::string Describe() const;
};

}  // namespace bw
