// breezeway-nrbf dump FILE: prints the records of an MS-NRBF file and the object graph they
// make as JSON and exits 0; a damaged or unreadable file prints the error and exits 1; bad
// arguments print one line and exit 2.

#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/core/PrintableText.h"
#include "platform/storage/nrbf/Nrbf.h"
#include "platform/storage/nrbf/ReadLimits.h"
#include "tools/nrbf/JsonDump.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: breezeway-nrbf dump FILE\n");
    return 2;
}

int Dump(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "breezeway-nrbf: cannot open %s\n", path.c_str());
        return 1;
    }
    std::error_code sizeError;
    if (const std::uintmax_t size = std::filesystem::file_size(path, sizeError);
        !sizeError && size > bw::nrbf::MaxFileBytes) {
        std::fprintf(stderr, "breezeway-nrbf: %s is %ju bytes long; a save file is at most %ju\n",
                     path.c_str(), static_cast<std::uintmax_t>(size), bw::nrbf::MaxFileBytes);
        return 1;
    }
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
    if (file.bad()) {
        std::fprintf(stderr, "breezeway-nrbf: cannot read %s\n", path.c_str());
        return 1;
    }
    try {
        const bw::nrbf::Reading reading = bw::nrbf::ReadWithRecords(bytes);
        const nlohmann::json out{
            {"file", path},
            {"size", bytes.size()},
            {"endOffset", reading.records.endOffset},
            {"trailingBytes", bytes.size() - reading.records.endOffset},
            {"records", nrbftool::JsonDump::Records(reading.records)},
            {"graph", nrbftool::JsonDump::GraphObjects(reading.graph)},
        };
        // Every character outside ASCII escaped: texts of a crafted file reach no terminal raw.
        std::cout << out.dump(2, ' ', true, nlohmann::json::error_handler_t::replace) << '\n';
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "breezeway-nrbf: %s: %s\n", path.c_str(),
                     bw::PrintableText(error.what()).c_str());
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::string_view(argv[1]) == "-h" || std::string_view(argv[1]) == "--help")) {
        Usage();
        return 0;
    }
    if (argc != 3 || std::string_view(argv[1]) != "dump") return Usage();
    return Dump(argv[2]);
}
