#pragma once
// Runs a program as a child process, its output (stdout and stderr together) caught in a file.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace e2e {

struct ProgramResult {
    // The exit status; 128 + the signal when a signal ended it; -1 when it could not start.
    int status = -1;
    std::string output;
};

// Runs `argv` (argv[0] is the program's path) in `folder`, with `environment` added to this
// process's own, and waits for it to end.
ProgramResult RunProgram(const std::vector<std::string>& argv, const std::filesystem::path& folder,
                         const std::map<std::string, std::string>& environment = {});

}  // namespace e2e
