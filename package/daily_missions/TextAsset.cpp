/*
 * Loads a whole file into a shared text asset, byte for byte.
 */
#include "package/daily_missions/TextAsset.h"

#include <fstream>
#include <iterator>

#include "platform/storage/StorageError.h"

namespace Packages::Scripts::Runtime::DailyMissions {

std::shared_ptr<TextAsset> TextAsset::FromFile(const std::filesystem::path& file) {
    // Binary mode keeps line endings as they are in the file, on Windows too.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw bw::StorageError("Could not open '" + file.string() + "' for reading");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw bw::StorageError("Could not read '" + file.string() + "'");
    // Only the last extension is dropped: "missions.en.csv" is named "missions.en".
    return std::make_shared<TextAsset>(file.stem().string(), std::move(text));
}

}  // namespace Packages::Scripts::Runtime::DailyMissions
