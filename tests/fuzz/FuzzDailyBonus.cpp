// The daily bonus's stored value (the collected days as JSON): any text either reads as days
// or fails with DailyBonusDataError, the game's own loading never throws, and days that were
// read store and read back unchanged.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "package/daily_bonus/DailyBonusDataError.h"
#include "package/daily_bonus/DaysCompletedInfo.h"
#include "platform/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace bonus = Packages::Scripts::Runtime::DailyBonus;
    static const bool quiet = [] {
        bw::Log::SetConsole(false);
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    bonus::DaysCompletedInfo::InitialInstance(text);
    bonus::DaysCompletedInfo info;
    try {
        info = bonus::DaysCompletedInfo::FromJson(text);
    } catch (const bonus::DailyBonusDataError&) {
        return 0;
    }
    if (bonus::DaysCompletedInfo::FromJson(info.ToJson()).CompletedDaysData != info.CompletedDaysData) {
        std::fputs("collected days read back from their own JSON differ\n", stderr);
        std::abort();
    }
    return 0;
}
