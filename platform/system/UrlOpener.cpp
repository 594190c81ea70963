#include "platform/system/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include "platform/core/Log.h"

extern char** environ;

namespace bw {
namespace {
UrlOpener*& ActiveOpener() {
    static UrlOpener* active = nullptr;
    return active;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}
}  // namespace

std::optional<std::string> UrlOpener::Refusal(const std::string& url) {
    const std::size_t colon = url.find(':');
    if (colon == std::string::npos) return "it has no scheme";
    const std::string scheme = Lower(url.substr(0, colon));
    if (scheme != "http" && scheme != "https") return "only http and https addresses are opened, not '" + scheme + ":'";
    if (url.compare(colon, 3, "://") != 0 || url.size() <= colon + 3) return "it has no host";
    for (unsigned char c : url) {
        if (c < 0x20 || c == 0x7F) return "it contains control characters";
    }
    if (url.front() == '-') return "it starts with '-'";
    return std::nullopt;
}

UrlOpener& UrlOpener::Active() {
    if (UrlOpener* active = ActiveOpener()) return *active;
    static SystemUrlOpener system;
    return system;
}

void UrlOpener::SetActive(UrlOpener* opener) { ActiveOpener() = opener; }

bool SystemUrlOpener::Open(const std::string& url) {
    if (auto reason = Refusal(url)) {
        Log::Error("Refused to open '" + url + "': " + *reason);
        return false;
    }
    std::vector<std::string> args = Arguments(url);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, _program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        Log::Error("Could not open '" + url + "': " + _program + ": " + std::strerror(error));
        return false;
    }
    // The handler detaches quickly; reap it so that no zombie stays behind.
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        Log::Error("Could not open '" + url + "': " + _program + " failed");
        return false;
    }
    return true;
}

bool RecordingUrlOpener::Open(const std::string& url) {
    if (auto reason = Refusal(url)) {
        Log::Error("Refused to open '" + url + "': " + *reason);
        return false;
    }
    _opened.push_back(url);
    Log::Info("Open URL: " + url);
    return true;
}

}  // namespace bw
