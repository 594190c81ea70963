/*
 * Starts a program, waits for it to end and hands back its exit status and output. The environment
 * and arguments are first built as strings, then as the null-terminated pointer arrays that
 * posix_spawnp takes. The child writes to a log file in its folder, which is read once it has
 * ended, so a second run in the same folder may overwrite it.
 */
#include "tests/e2e/ProgramRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>

extern char** environ;

namespace e2e {

ProgramResult RunProgram(const std::vector<std::string>& argv, const std::filesystem::path& folder,
                         const std::map<std::string, std::string>& environment) {
    ProgramResult result;
    const std::filesystem::path log = folder / "program-output.txt";

    std::vector<std::string> envStrings;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        const std::string name = entry.substr(0, entry.find('='));
        // Inherited entries that the caller overrides are left out, so each such name reaches the
        // child once.
        if (!environment.count(name)) envStrings.push_back(entry);
    }
    for (const auto& [name, value] : environment)
        envStrings.push_back(name + "=" + value);
    std::vector<char*> envp;
    envp.reserve(envStrings.size() + 1);
    // Pointers are taken only after the list is complete, since a growing vector could move its
    // strings.
    for (std::string& s : envStrings)
        envp.push_back(s.data());
    envp.push_back(nullptr);

    std::vector<std::string> args = argv;
    std::vector<char*> argp;
    argp.reserve(args.size() + 1);
    for (std::string& s : args)
        argp.push_back(s.data());
    argp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // The actions run in the order added: stderr joins stdout after the log is open, and the
    // folder changes last.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());

    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argp[0], &actions, nullptr, argp.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The error is the return value, not errno; status stays -1.
    if (spawned != 0) {
        result.output = "could not start " + argv[0] + ": error " + std::to_string(spawned);
        return result;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        // A signal to this process can interrupt the wait, which is then simply repeated.
        if (errno != EINTR) {
            result.output = "could not wait for " + argv[0];
            return result;
        }
    }
    if (WIFEXITED(status)) {
        result.status = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        // An abort (signal 6) gives 134.
        result.status = 128 + WTERMSIG(status);
    }
    std::ifstream in(log);
    std::ostringstream text;
    text << in.rdbuf();
    result.output = text.str();
    return result;
}

}  // namespace e2e
