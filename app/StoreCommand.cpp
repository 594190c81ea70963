/*
 * Carries out one store subcommand on a settings store that the caller has opened. Dump and get
 * only read, while set and delete finish with Save. A set first settles on a type through
 * TypeToStore and then parses the text strictly as that type, so a value that does not fit leaves
 * the store unchanged. Results go to out and problems to err, with the exit status as the return
 * value.
 */
#include "app/StoreCommand.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <ostream>

#include "platform/storage/SettingsStore.h"

namespace app {
namespace {

const char* TypeName(bw::SettingsStore::Type type) {
    switch (type) {
        case bw::SettingsStore::Type::Int:
            return "int";
        case bw::SettingsStore::Type::Float:
            return "float";
        default:
            return "string";
    }
}

// Numbers stay numbers in the JSON. The last line takes for granted that what is neither int nor
// float is a string, so a further alternative in Value needs its own branch before it.
nlohmann::json ValueJson(const bw::SettingsStore::Value& value) {
    if (const int* i = std::get_if<int>(&value)) return *i;
    if (const float* f = std::get_if<float>(&value)) return *f;
    return std::get<std::string>(value);
}

// Takes the text only as a whole: "12x" is refused because reading stops before the end, and
// "3000000000" because it does not fit a 32-bit int.
bool ParseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

// Also takes forms such as "1e3". The isfinite test is there because from_chars reads "inf" and
// "nan" as numbers.
bool ParseFloat(const std::string& text, float& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty() && std::isfinite(out);
}

// The type a `store set` writes: the one asked for; else the one the key is stored with, so
// that the game reads it back as before; else a number when the value is one.
std::string TypeToStore(const bw::SettingsStore& store, const ProgramOptions& options) {
    if (!options.type.empty()) return options.type;
    // Setting 5 on a key that holds the float 2.5 therefore stores a float again, although 5 alone
    // would read as an int.
    for (const auto& entry : store.All()) {
        if (entry.key == options.key) return TypeName(entry.type());
    }
    int i = 0;
    float f = 0;
    // Int is tried first, since ParseFloat takes whole numbers as well. "7" becomes an int, "7.5"
    // a float, "3000000000" a float because it is too large for an int, and "seven" a string.
    if (ParseInt(options.value, i)) return "int";
    if (ParseFloat(options.value, f)) return "float";
    return "string";
}

}  // namespace

int RunStoreCommand(const ProgramOptions& options, bw::SettingsStore& store, std::ostream& out,
                    std::ostream& err) {
    switch (options.command) {
        case Command::StoreDump: {
            // Made an object from the start, so that an empty store prints {} and not null.
            nlohmann::json dump = nlohmann::json::object();
            for (const auto& entry : store.All()) {
                dump[entry.key] = {{"type", TypeName(entry.type())}, {"value", ValueJson(entry.value)}};
                // A value of another type than recorded, or none the game writes: what the file holds.
                if (!entry.stored.empty()) dump[entry.key]["stored"] = entry.stored;
            }
            out << dump.dump(2) << "\n";
            return 0;
        }
        case Command::StoreGet: {
            for (const auto& entry : store.All()) {
                if (entry.key != options.key) continue;
                const nlohmann::json value = ValueJson(entry.value);
                // Strings are printed as they are, because dump would put quotes around them and
                // escape characters.
                out << (value.is_string() ? value.get<std::string>() : value.dump()) << "\n";
                return 0;
            }
            err << "breezeway: no value is stored under '" << options.key << "'\n";
            return 1;
        }
        case Command::StoreSet: {
            const std::string type = TypeToStore(store, options);
            if (type == "int") {
                int value = 0;
                if (!ParseInt(options.value, value)) {
                    err << "breezeway: '" << options.value
                        << "' is not a 32-bit integer (usage: breezeway store set KEY VALUE [--type "
                           "int|float|string])\n";
                    return 2;
                }
                store.SetInt(options.key, value);
            } else if (type == "float") {
                float value = 0;
                if (!ParseFloat(options.value, value)) {
                    err << "breezeway: '" << options.value
                        << "' is not a number (usage: breezeway store set KEY VALUE [--type "
                           "int|float|string])\n";
                    return 2;
                }
                store.SetFloat(options.key, value);
            } else {
                store.SetString(options.key, options.value);
            }
            store.Save();
            return 0;
        }
        case Command::StoreDelete:
            store.DeleteKey(options.key);
            store.Save();
            return 0;
        // RunProgram sends Play elsewhere; the case is named so that the switch covers each
        // Command.
        case Command::Play:
            break;
    }
    return 0;
}

}  // namespace app
