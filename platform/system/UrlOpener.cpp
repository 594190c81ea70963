/*
 * Holds the shared check on addresses, the choice of the active opener and an opener that only
 * records what passes that check.
 */
#include "platform/system/UrlOpener.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Log.h"
#include "platform/core/Platform.h"

namespace bw {
namespace {
std::string Lower(std::string text) {
    // Taking unsigned char matters: tolower is undefined for negative values other than EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}
}  // namespace

std::optional<std::string> UrlOpener::Refusal(const std::string& url) {
    const std::size_t colon = url.find(':');
    if (colon == std::string::npos) return "it has no scheme";
    // Compared in lower case, so HTTPS counts as https.
    const std::string scheme = Lower(url.substr(0, colon));
    if (scheme != "http" && scheme != "https")
        return "only http and https addresses are opened, not '" + scheme + ":'";
    // With https the colon is at 5, so at least 9 characters are needed: the slashes alone are
    // refused.
    if (url.compare(colon, 3, "://") != 0 || url.size() <= colon + 3) return "it has no host";
    for (unsigned char c : url) {
        if (c < 0x20 || c == 0x7F) return "it contains control characters";
    }
    if (url.front() == '-') return "it starts with '-'";
    return std::nullopt;
}

UrlOpener::~UrlOpener() {
    Platform::Withdraw(this);
}

UrlOpener& UrlOpener::Active() {
    if (UrlOpener* active = Platform::Current().Service<UrlOpener>()) return *active;
    static SystemUrlOpener system;
    return system;
}

bool RecordingUrlOpener::Open(const std::string& url) {
    if (auto reason = Refusal(url)) {
        Log::Error("Refused to open '" + url + "': " + *reason);
        return false;
    }
    // Reached only by addresses that pass Refusal, so Opened never lists a refused one.
    _opened.push_back(url);
    Log::Info("Open URL: " + url);
    return true;
}

}  // namespace bw
