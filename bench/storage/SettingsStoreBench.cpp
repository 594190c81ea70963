// Committed writes and reads of the settings store on a real file.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include <cstdlib>
#include <filesystem>
#include "platform/storage/SettingsStore.h"

namespace {

// A fresh folder for the store file, removed afterwards.
struct Folder {
    std::filesystem::path path;
    Folder() {
        // mkdtemp overwrites the six X characters inside this very buffer, so the pattern must be
        // a modifiable string, and after the call it is the pattern itself that names the new
        // folder.
        std::string pattern = (std::filesystem::temp_directory_path() / "breezeway-bench-XXXXXX").string();
        path =
            mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::temp_directory_path();
    }
    ~Folder() { std::filesystem::remove_all(path); }
    std::filesystem::path operator/(const char* name) const { return path / name; }
};

void CommittedWrite(benchmark::State& state) {
    Folder folder;
    // Declared after the folder, so it is destroyed first: the store is gone before the folder's
    // destructor deletes the file under it.
    bw::SettingsStore store(folder / "settings.sqlite3");
    int i = 0;
    for (auto _ : state)
        store.SetInt("Amount", ++i);
}

void Read(benchmark::State& state) {
    Folder folder;
    bw::SettingsStore store(folder / "settings.sqlite3");
    // Filled before timing starts, so the timed lookup has to pick Key42, whose value is 42, from
    // among 100 keys.
    for (int k = 0; k < 100; ++k)
        store.SetInt("Key" + std::to_string(k), k);
    int sum = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(sum += store.GetInt("Key42"));
}

}  // namespace

BENCHMARK(CommittedWrite)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("median",
                        [](const std::vector<double>& v) {
                            std::vector<double> s = v;
                            std::sort(s.begin(), s.end());
                            // With the five repetitions below this is index 2, the third smallest
                            // value.
                            return s[s.size() / 2];
                        })
    ->Repetitions(5);
BENCHMARK(Read)->Unit(benchmark::kMicrosecond);
