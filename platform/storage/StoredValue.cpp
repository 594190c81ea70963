#include "platform/storage/StoredValue.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include "platform/core/FloatChars.h"

namespace bw {
namespace {

constexpr std::size_t LongestDescribedText = 40;

bool FitsInt(std::int64_t v) {
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

bool FitsFloat(double d) {
    return std::isfinite(d) && std::abs(d) <= static_cast<double>(std::numeric_limits<float>::max());
}

// A whole decimal number and nothing else: an optional sign, digits.
std::optional<std::int64_t> ParseWhole(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    std::int64_t v = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

std::optional<double> ParseNumber(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    double d = 0;
    const auto [end, error] = bw::FloatFromChars(text.data(), text.data() + text.size(), d);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(d)) return std::nullopt;
    return d;
}

template <typename T>
std::string ShortestText(T number) {
    char buffer[64];
    const auto [end, error] = bw::FloatToChars(buffer, buffer + sizeof buffer, number);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

const char* TypeName(int type) {
    switch (type) {
        case StoredValue::IntType:
            return "int";
        case StoredValue::FloatType:
            return "float";
        case StoredValue::StringType:
            return "string";
        default:
            return nullptr;
    }
}

// The type column that fits the value SQLite holds.
int TypeOfValue(const StoredValue& stored) {
    if (std::holds_alternative<std::int64_t>(stored.value)) return StoredValue::IntType;
    if (std::holds_alternative<double>(stored.value)) return StoredValue::FloatType;
    return StoredValue::StringType;
}

template <typename T>
StoredValue::Read<T> Took(bool asStored, T value) {
    return {asStored ? StoredValue::Reading::AsStored : StoredValue::Reading::Converted, std::move(value)};
}

}  // namespace

StoredValue::Read<int> StoredValue::AsInt() const {
    if (const auto* v = std::get_if<std::int64_t>(&value)) {
        if (FitsInt(*v)) return Took(type == IntType, static_cast<int>(*v));
    } else if (const auto* d = std::get_if<double>(&value)) {
        if (std::isfinite(*d) && std::trunc(*d) == *d && *d >= std::numeric_limits<int>::min() &&
            *d <= std::numeric_limits<int>::max()) {
            return Took(false, static_cast<int>(*d));
        }
    } else if (const auto* s = std::get_if<std::string>(&value)) {
        if (const auto whole = ParseWhole(*s); whole && FitsInt(*whole))
            return Took(false, static_cast<int>(*whole));
    }
    return {};
}

StoredValue::Read<float> StoredValue::AsFloat() const {
    if (const auto* d = std::get_if<double>(&value)) {
        // Floats are kept as doubles: a float read back is the float written.
        if (FitsFloat(*d)) return Took(type == FloatType, static_cast<float>(*d));
    } else if (const auto* v = std::get_if<std::int64_t>(&value)) {
        const float f = static_cast<float>(*v);
        constexpr std::int64_t exactInDouble = std::int64_t{1} << 53;
        const bool exact =
            *v >= -exactInDouble && *v <= exactInDouble && static_cast<double>(f) == static_cast<double>(*v);
        if (exact) return Took(false, f);
    } else if (const auto* s = std::get_if<std::string>(&value)) {
        if (const auto number = ParseNumber(*s); number && FitsFloat(*number)) {
            return Took(false, static_cast<float>(*number));
        }
    }
    return {};
}

StoredValue::Read<std::string> StoredValue::AsString() const {
    if (const auto* s = std::get_if<std::string>(&value)) return Took(type == StringType, *s);
    if (const auto* v = std::get_if<std::int64_t>(&value)) return Took(false, std::to_string(*v));
    if (const auto* d = std::get_if<double>(&value)) {
        if (type == FloatType && FitsFloat(*d)) return Took(false, ShortestText(static_cast<float>(*d)));
        return Took(false, ShortestText(*d));
    }
    return {};
}

int StoredValue::NaturalType() const {
    if (const auto* v = std::get_if<std::int64_t>(&value)) {
        if (!FitsInt(*v)) return StringType;
        return type == FloatType ? FloatType : IntType;
    }
    if (const auto* d = std::get_if<double>(&value)) return FitsFloat(*d) ? FloatType : StringType;
    return StringType;
}

std::string StoredValue::Describe() const {
    std::string text;
    if (const auto* v = std::get_if<std::int64_t>(&value)) {
        text = "the whole number " + std::to_string(*v);
    } else if (const auto* d = std::get_if<double>(&value)) {
        text = "the number " + ShortestText(*d);
    } else if (const auto* s = std::get_if<std::string>(&value)) {
        text = s->size() > LongestDescribedText ? "the text \"" + s->substr(0, LongestDescribedText) + "...\""
                                                : "the text \"" + *s + "\"";
    } else {
        text = "no value";
    }
    if (const char* name = TypeName(type); !name) {
        text += " of unknown type " + std::to_string(type);
    } else if (type != TypeOfValue(*this) || std::holds_alternative<std::monostate>(value)) {
        text += " recorded as " + std::string(name);
    }
    return text;
}

}  // namespace bw
