#pragma once
// Fatal configuration errors: a scene object, component or asset the package cannot do
// without is missing. The message goes to the error log and the process ends at once.

#include <exception>
#include <string_view>

namespace UtilsPackage {

class RuntimeUtils {
  public:
    // Logs `message` ("Unknown error" when empty) at error level and terminates the process.
    [[noreturn]] static void LogAndCrash(std::string_view message);
    // The same with the message of `exception` ("Unknown error" when there is none).
    [[noreturn]] static void LogAndCrash(const std::exception* exception);
    // Terminates without logging.
    [[noreturn]] static void Crash();
};

}  // namespace UtilsPackage
