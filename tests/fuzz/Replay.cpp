// Replays a fuzz target's corpus as a regression test: every file under the given folders
// goes through LLVMFuzzerTestOneInput once, in name order. A fault (a crash, a sanitizer
// report, an escaped exception) fails the run, and the file being replayed is printed first
// so the failing input is named. Files under a "known-faults" folder are inputs that still
// show a fault someone is fixing; they are listed and skipped (give such a file itself as the
// argument to check a fix: files named directly are always replayed).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

constexpr const char* KnownFaults = "known-faults";

bool UnderKnownFaults(const fs::path& file, const fs::path& root) {
    const fs::path relative = file.lexically_relative(root);
    return std::any_of(relative.begin(), relative.end(),
                       [](const fs::path& part) { return part == KnownFaults; });
}

std::vector<std::uint8_t> ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s CORPUS_FOLDER_OR_FILE...\n", argv[0]);
        return 2;
    }
    std::size_t replayed = 0;
    std::size_t skipped = 0;
    for (int a = 1; a < argc; ++a) {
        const fs::path root = argv[a];
        std::vector<fs::path> files;
        std::error_code error;
        if (fs::is_regular_file(root, error)) {
            files.push_back(root);
        } else if (fs::is_directory(root, error)) {
            for (const auto& entry : fs::recursive_directory_iterator(root, error)) {
                if (entry.is_regular_file()) files.push_back(entry.path());
            }
        } else {
            std::fprintf(stderr, "%s: no such corpus file or folder\n", root.c_str());
            return 2;
        }
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            if (UnderKnownFaults(file, root)) {
                std::printf("skipped (known fault, not fixed yet): %s\n", file.c_str());
                ++skipped;
                continue;
            }
            std::printf("replaying %s\n", file.c_str());
            std::fflush(stdout);
            const std::vector<std::uint8_t> bytes = ReadBytes(file);
            LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
            ++replayed;
        }
    }
    if (replayed == 0) {
        std::fprintf(stderr, "no corpus files to replay\n");
        return 1;
    }
    std::printf("%zu inputs replayed, %zu known faults skipped\n", replayed, skipped);
    return 0;
}
