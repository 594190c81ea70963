/*
 * Starts the handler program as a child process and waits for it, so Open blocks until the program
 * exits and reports success only for exit status 0.
 */
#include "platform/system/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include "platform/core/Log.h"

extern char** environ;

namespace bw {

bool SystemUrlOpener::Open(const std::string& url) {
    if (auto reason = Refusal(url)) {
        Log::Error("Refused to open '" + url + "': " + *reason);
        return false;
    }
    std::vector<std::string> args = Arguments(url);
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    // The pointers lead into args, which must stay unchanged until the spawn; the null added last
    // marks the end of the list.
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, _program.c_str(), nullptr, nullptr, argv.data(), environ);
    // posix_spawnp returns the error number rather than setting errno.
    if (error != 0) {
        Log::Error("Could not open '" + url + "': " + _program + ": " + std::strerror(error));
        return false;
    }
    // The handler detaches quickly; reap it so that no zombie stays behind.
    int status = 0;
    // A signal may interrupt the wait, which then starts again.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        Log::Error("Could not open '" + url + "': " + _program + " failed");
        return false;
    }
    return true;
}

}  // namespace bw
