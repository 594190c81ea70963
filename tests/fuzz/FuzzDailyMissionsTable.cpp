// The designer's missions table: any text either parses into days or fails with
// DailyMissionsTableError naming the line and column.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "package/daily_missions/DailyMissionsParser.h"
#include "package/daily_missions/DailyMissionsTableError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace missions = Packages::Scripts::Runtime::DailyMissions;
    try {
        missions::DailyMissionsParser::ParseTable(
            std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const missions::DailyMissionsTableError&) {
    }
    return 0;
}
