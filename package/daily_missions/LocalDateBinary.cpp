/*
 * Converts between a local date and its stored 64-bit form; FromBinary rebuilds the date from the
 * ticks alone, so a date from ToBinary returns with the same ticks.
 */
#include "package/daily_missions/LocalDateBinary.h"

#include "platform/storage/nrbf/Primitive.h"

namespace Packages::Scripts::Runtime::DailyMissions {

std::int64_t LocalDateBinary::ToBinary(const bw::DateTime& local) {
    const bw::nrbf::DateTime value =
        bw::nrbf::DateTime::FromTicks(local.Ticks(), bw::nrbf::DateTimeKind::Local);
    return static_cast<std::int64_t>(value.raw);
}

bw::DateTime LocalDateBinary::FromBinary(std::int64_t binary) {
    return bw::DateTime(bw::nrbf::DateTime{static_cast<std::uint64_t>(binary)}.Ticks());
}

}  // namespace Packages::Scripts::Runtime::DailyMissions
