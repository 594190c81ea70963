/*
 * Both logging overloads end in Crash, which flushes the log before aborting: abort runs no
 * destructors or exit handlers, so a message still buffered could be lost.
 */
#include "package/core/RuntimeUtils.h"

#include <cstdlib>
#include <string>

#include "platform/core/Log.h"

namespace UtilsPackage {

void RuntimeUtils::LogAndCrash(std::string_view message) {
    bw::Log::Error(message.empty() ? std::string_view("Unknown error") : message);
    Crash();
}

void RuntimeUtils::LogAndCrash(const std::exception* exception) {
    const char* what = exception ? exception->what() : nullptr;
    LogAndCrash(what ? std::string_view(what) : std::string_view());
}

void RuntimeUtils::Crash() {
    bw::Log::Flush();
    std::abort();
}

}  // namespace UtilsPackage
