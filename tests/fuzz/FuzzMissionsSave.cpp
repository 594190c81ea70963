// The missions save file as the game reads it: the stream, its root class and the missions
// cycle in it. Damage gives FormatError and a graph that does not fit the cycle GraphError; a
// cycle that was read saves again and reads back to the same save.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <vector>

#include "package/daily_missions/MissionsSaveFormat.h"
#include "platform/storage/nrbf/Nrbf.h"

namespace {

namespace nrbf = bw::nrbf;
using Packages::Scripts::Runtime::DailyMissions::MissionsForDayContainer;
using Packages::Scripts::Runtime::DailyMissions::MissionsSaveFormat;

std::vector<std::uint8_t> Save(const MissionsForDayContainer& container) {
    nrbf::Graph graph;
    graph.SetRoot(MissionsSaveFormat::Write(container, graph));
    return nrbf::Write(graph);
}

// Nothing when the stream holds another class (the game reports that as a failed cast).
std::optional<MissionsForDayContainer> Load(std::span<const std::uint8_t> bytes) {
    const nrbf::Graph graph = nrbf::Read(bytes);
    if (!graph.HasRoot()) return std::nullopt;
    const nrbf::NodeRef root = graph.Root();
    if (!graph.IsClass(root) || !graph.ClassAt(root).NameMatches(MissionsSaveFormat::ContainerClass))
        return std::nullopt;
    return MissionsSaveFormat::ReadContainer(graph, root);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::optional<MissionsForDayContainer> container;
    try {
        container = Load(std::span<const std::uint8_t>(data, size));
    } catch (const nrbf::FormatError&) {
        return 0;
    } catch (const nrbf::GraphError&) {
        return 0;
    }
    if (!container) return 0;
    const std::vector<std::uint8_t> saved = Save(*container);
    const std::optional<MissionsForDayContainer> again = Load(saved);
    if (!again || Save(*again) != saved) {
        std::fputs("a missions cycle read back from its own save saves differently\n", stderr);
        std::abort();
    }
    return 0;
}
