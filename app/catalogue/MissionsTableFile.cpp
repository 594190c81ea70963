/*
 * Loads the missions table as a text asset after a size check and a trial parse, so the caller
 * gets only text that the parser has accepted.
 */
#include "app/catalogue/MissionsTableFile.h"

#include <string>
#include <system_error>

#include "package/daily_missions/DailyMissionsParser.h"
#include "package/daily_missions/DailyMissionsTableError.h"
#include "package/daily_missions/TextAsset.h"

namespace app {

namespace Missions = Packages::Scripts::Runtime::DailyMissions;

std::shared_ptr<Missions::TextAsset> LoadMissionsTable(const std::filesystem::path& file) {
    std::error_code error;
    // A size that cannot be read is passed over here and left to FromFile to report. Exactly 65536
    // bytes still pass; 65537 do not.
    if (const std::uintmax_t size = std::filesystem::file_size(file, error);
        !error && size > MaxMissionsTableBytes) {
        throw Missions::DailyMissionsTableError("'" + file.string() + "' is " + std::to_string(size) +
                                                " bytes long; a daily missions table is at most " +
                                                std::to_string(MaxMissionsTableBytes));
    }
    std::shared_ptr<Missions::TextAsset> table = Missions::TextAsset::FromFile(file);
    try {
        // The parsed result is discarded; only the exception matters, and it is thrown again with
        // the file's name in front.
        Missions::DailyMissionsParser::ParseTable(table->Text());
    } catch (const Missions::DailyMissionsTableError& problem) {
        throw Missions::DailyMissionsTableError("'" + file.string() + "': " + problem.what());
    }
    return table;
}

}  // namespace app
