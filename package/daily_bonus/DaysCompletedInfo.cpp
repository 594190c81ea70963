/*
 * Converts the collected days to and from JSON text around one process-wide instance.
 * InitialInstance hands stored text to FromJson, which builds a separate object and throws at the
 * first wrong shape, so the shared instance takes over a complete list or none. ToJson writes
 * under the same key that FromJson looks up, which lets saved text be read back.
 */
#include "package/daily_bonus/DaysCompletedInfo.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "package/daily_bonus/DailyBonusDataError.h"
#include "platform/core/Log.h"

namespace Packages::Scripts::Runtime::DailyBonus {

DaysCompletedInfo& DaysCompletedInfo::GetInstance() {
    static DaysCompletedInfo instance;
    return instance;
}

void DaysCompletedInfo::InitialInstance(std::string_view dataPrefs) {
    DaysCompletedInfo& instance = GetInstance();
    if (dataPrefs.empty()) {
        // Empty text is not valid JSON and would be logged as damage by the path below, so it is
        // handled first.
        instance.CompletedDaysData.clear();
        return;
    }
    try {
        instance = FromJson(dataPrefs);
    } catch (const DailyBonusDataError& error) {
        // A damaged value must not stop the game: the bonus starts its sequence again.
        bw::Log::Error(std::string("Daily bonus days could not be read and count as none: ") + error.what());
        instance.CompletedDaysData.clear();
    }
}

std::string DaysCompletedInfo::ToJson() const {
    // The inner pair of a string and a value makes the library build an object, not an array; with
    // no days the text is {"CompletedDaysData":[]}.
    const nlohmann::json value = {{std::string(CompletedDaysDataName), CompletedDaysData}};
    return value.dump();
}

DaysCompletedInfo DaysCompletedInfo::FromJson(std::string_view text) {
    nlohmann::json value;
    try {
        value = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        // A syntax error, or a number too large for a double (out_of_range).
        throw DailyBonusDataError(std::string("not JSON (") + error.what() + ")");
    }
    if (!value.is_object()) throw DailyBonusDataError("the JSON value is not an object");
    DaysCompletedInfo info;
    const auto days = value.find(CompletedDaysDataName);
    // A missing key and an explicit null both count as no days, while another type throws.
    if (days == value.end() || days->is_null()) return info;
    if (!days->is_array()) throw DailyBonusDataError("\"CompletedDaysData\" is not a list");
    for (const nlohmann::json& day : *days) {
        if (!day.is_string())
            throw DailyBonusDataError("\"CompletedDaysData\" holds a value that is not a string");
        info.CompletedDaysData.push_back(day.get<std::string>());
    }
    return info;
}

}  // namespace Packages::Scripts::Runtime::DailyBonus
