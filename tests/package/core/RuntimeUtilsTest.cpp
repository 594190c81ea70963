// Fatal configuration errors end the process after logging their message.

#include <gtest/gtest.h>

#include <stdexcept>

#include "package/core/RuntimeUtils.h"

using UtilsPackage::RuntimeUtils;

// Each EXPECT_DEATH runs its call in a child process and matches what that process writes to
// stderr against a regular expression, hence the escaped brackets.
TEST(RuntimeUtilsDeathTest, LogsTheMessageThenEndsTheProcess) {
    EXPECT_DEATH(
        RuntimeUtils::LogAndCrash(" The object named Settings does not exist in the parent hierarchy"),
        "\\[error\\]  The object named Settings does not exist in the parent hierarchy");
    EXPECT_DEATH(RuntimeUtils::LogAndCrash(""), "\\[error\\] Unknown error");
    const std::runtime_error error("No active preset set");
    EXPECT_DEATH(RuntimeUtils::LogAndCrash(&error), "\\[error\\] No active preset set");
    // The cast fixes the argument type, so the exception-pointer overload is called with null.
    EXPECT_DEATH(RuntimeUtils::LogAndCrash(static_cast<const std::exception*>(nullptr)),
                 "\\[error\\] Unknown error");
    // An empty pattern matches any output, leaving only the death to check.
    EXPECT_DEATH(RuntimeUtils::Crash(), "");
}
