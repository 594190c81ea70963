#pragma once
// Reads every row that can still be read out of a settings store file that failed to open or
// failed its integrity check: a scan of the table itself (its index is not trusted), which goes
// on past a damaged page from both ends. A foreign table or a view under the store's table name
// gives what its "key" and "value" columns hold. The file is left as it was.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/storage/StoredValue.h"

namespace bw {

struct SalvagedSetting {
    std::string key;
    StoredValue stored;
};

class SettingsSalvage {
  public:
    // More rows than this are not taken from a damaged file (the store holds a few dozen).
    static constexpr std::size_t MostRows = 100000;

    // The rows in the table's order, one per key; none when nothing can be read.
    static std::vector<SalvagedSetting> Read(const std::filesystem::path& file);
};

}  // namespace bw
