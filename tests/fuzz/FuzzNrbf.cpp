// Any bytes read as an MS-NRBF stream either give a graph or fail with FormatError. A graph
// that was read and can be written reads back, and writing it again gives the same bytes.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

#include "platform/storage/nrbf/Nrbf.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace nrbf = bw::nrbf;
    nrbf::Graph graph;
    try {
        graph = nrbf::Read(std::span<const std::uint8_t>(data, size));
    } catch (const nrbf::FormatError&) {
        return 0;
    }
    std::vector<std::uint8_t> written;
    try {
        written = nrbf::Write(graph);
    } catch (const nrbf::GraphError&) {
        return 0;  // a graph the writer refuses (too deep, say) is refused cleanly
    }
    // The writer's own bytes must read; any error here escapes and is reported.
    const nrbf::Graph again = nrbf::Read(written);
    if (nrbf::Write(again) != written) {
        std::fputs("a graph read back from the writer's bytes writes differently\n", stderr);
        std::abort();
    }
    return 0;
}
