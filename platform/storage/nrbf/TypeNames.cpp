/*
 * Takes .NET type names apart and builds them by text alone, without checking that a type exists.
 * Brackets carry the structure: "[[" opens generic arguments, while brackets that are empty or
 * hold only commas or a star mark an array. ShortName is the basis of the loose comparison in
 * Matches, and GenericArguments can read back what ListName writes.
 */
#include "platform/storage/nrbf/TypeNames.h"

#include "platform/storage/nrbf/TypeInfo.h"

namespace bw::nrbf {

std::string TypeNames::PrimitiveFullName(PrimitiveType type) {
    switch (type) {
        // Neither of these names a type of values, so the base type stands in.
        case PrimitiveType::Null:
        case PrimitiveType::None:
            return "System.Object";
        default:
            return "System." + std::string(Name(type));
    }
}

std::string TypeNames::ShortName(std::string_view fullName) {
    std::string_view outer = fullName;
    std::string_view suffix;
    // Split off before the search for the last dot, as generic arguments contain dots too.
    // "A.List`1[[B.C, Lib]][]" gives the suffix "[[B.C, Lib]][]", which is cut to "[]", and so
    // "List`1[]".
    const std::size_t bracket = fullName.find('[');
    if (bracket != std::string_view::npos) {
        outer = fullName.substr(0, bracket);
        suffix = fullName.substr(bracket);
        if (suffix.starts_with("[[")) {
            // Skip the generic arguments: up to the bracket that closes the first one.
            int depth = 0;
            std::size_t end = 0;
            for (; end < suffix.size(); ++end) {
                if (suffix[end] == '[') ++depth;
                if (suffix[end] == ']' && --depth == 0) break;
            }
            // If the brackets never close, the whole suffix is dropped.
            suffix = end < suffix.size() ? suffix.substr(end + 1) : std::string_view{};
        }
    }
    const std::size_t dot = outer.rfind('.');
    if (dot != std::string_view::npos) outer = outer.substr(dot + 1);
    return std::string(outer) + std::string(suffix);
}

// Names that differ only in generic arguments match as well, but array suffixes count: "A.B[]"
// does not match "B".
bool TypeNames::Matches(std::string_view fullName, std::string_view wanted) {
    return fullName == wanted || ShortName(fullName) == ShortName(wanted);
}

bool TypeNames::IsArrayName(std::string_view fullName) {
    if (fullName.size() < 3 || fullName.back() != ']') return false;
    // The last bracket decides, so "List`1[[A, Lib]]" fails on the "A" and is no array, while
    // "List`1[[A, Lib]][]" is one.
    const std::size_t open = fullName.rfind('[');
    if (open == std::string_view::npos || open == 0) return false;
    for (std::size_t i = open + 1; i + 1 < fullName.size(); ++i) {
        if (fullName[i] != ',' && fullName[i] != '*') return false;
    }
    return true;
}

std::vector<TypeNames::GenericArgument> TypeNames::GenericArguments(std::string_view fullName) {
    std::vector<GenericArgument> arguments;
    const std::size_t start = fullName.find("[[");
    if (start == std::string_view::npos) return arguments;
    // Each argument is "[name, library]" inside the outer brackets; names may nest brackets.
    std::size_t i = start + 1;
    while (i < fullName.size() && fullName[i] == '[') {
        int depth = 0;
        std::size_t end = i;
        for (; end < fullName.size(); ++end) {
            if (fullName[end] == '[') ++depth;
            if (fullName[end] == ']' && --depth == 0) break;
        }
        // Unclosed brackets discard the arguments already read, so callers never get a partial
        // list.
        if (end >= fullName.size()) return {};
        const std::string_view inner = fullName.substr(i + 1, end - i - 1);
        // The name ends at the first comma outside brackets.
        int nested = 0;
        std::size_t comma = std::string_view::npos;
        for (std::size_t k = 0; k < inner.size(); ++k) {
            if (inner[k] == '[') ++nested;
            if (inner[k] == ']') --nested;
            if (inner[k] == ',' && nested == 0) {
                comma = k;
                break;
            }
        }
        GenericArgument argument;
        // Without a comma, substr up to npos takes the whole text as the name.
        argument.name = std::string(inner.substr(0, comma));
        if (comma != std::string_view::npos) {
            std::string_view library = inner.substr(comma + 1);
            while (!library.empty() && library.front() == ' ')
                library.remove_prefix(1);
            argument.library = std::string(library);
        }
        arguments.push_back(std::move(argument));
        i = end + 1;
        if (i < fullName.size() && fullName[i] == ',') ++i;
    }
    // The outer bracket must close here; text behind it, such as an array suffix, is ignored.
    if (i >= fullName.size() || fullName[i] != ']') return {};
    return arguments;
}

std::string TypeNames::ListName(const TypeInfo& elementType) {
    const std::string& library = elementType.LibraryName();
    return std::string(ListPrefix) + "[[" + elementType.FullName() + ", " +
           (library.empty() ? std::string(CoreLibrary) : library) + "]]";
}

bool TypeNames::IsListName(std::string_view fullName) {
    // Asking for "[[" keeps out longer names with the same start, such as "List`1+Enumerator[[".
    return fullName.starts_with(ListPrefix) && fullName.substr(ListPrefix.size()).starts_with("[[");
}

std::string TypeNames::ArraySuffix(int rank, bool offset) {
    if (rank <= 1) return offset ? "[*]" : "[]";
    // Rank 3 starts as four commas, and replacing both ends gives "[,,]". The offset flag has no
    // effect from rank 2 on.
    std::string suffix(static_cast<std::size_t>(rank) + 1, ',');
    suffix.front() = '[';
    suffix.back() = ']';
    return suffix;
}

}  // namespace bw::nrbf
