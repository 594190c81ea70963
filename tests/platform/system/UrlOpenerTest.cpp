// Opening web pages: which addresses are refused, and that an address reaches the handler as
// one argument whatever characters it holds.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/system/UrlOpener.h"
#include "tests/support/TempFolder.h"

namespace {

// Checks which addresses are refused and how an accepted one is handed over. Refusal gives a
// reason or nothing; Open returns false and logs an error when an address is refused or its
// handler cannot be started. One test uses a real shell script as the handler, so it needs a POSIX
// system.
TEST(UrlOpenerTest, OnlyHttpAndHttpsAddressesAreOpened) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://play.google.com/store/apps/details?id=com.breezeway.game", true},
        {"HTTP://example.com/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"https://", false},
        {"no scheme at all", false},
        {"https://example.com/\nsecond line", false},
        {"", false},
    };
    for (const Case& c : cases) {
        // Refusal returns a reason, so an empty result means the address is allowed.
        EXPECT_EQ(!bw::UrlOpener::Refusal(c.url).has_value(), c.allowed) << c.url;
    }
    bw::LogCapture log;
    bw::RecordingUrlOpener recorder;
    EXPECT_FALSE(recorder.Open("file:///etc/passwd"));
    EXPECT_TRUE(recorder.Opened().empty());
    EXPECT_TRUE(log.Contains("only http and https", bw::LogLevel::Error));
}

TEST(UrlOpenerTest, TheAddressIsPassedAsOneArgumentNeverThroughAShell) {
    bwtest::TempFolder folder;
    const auto script = folder / "handler";
    const auto out = folder / "args.txt";
    {
        std::ofstream s(script);
        // The script writes the number of its arguments and then each one on a line. Closing the
        // stream with the scope puts the text on disk before the script is run.
        s << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << out.string() << "'\n";
    }
    chmod(script.c_str(), 0755);
    bw::SystemUrlOpener opener(script.string());
    const std::string url = "https://x/?a;rm -rf ~ $(touch " + (folder / "pwned").string() + ")";
    ASSERT_TRUE(opener.Open(url));
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "1\n" + url + "\n");
    // Had a shell expanded the address, its touch command would have created this file.
    EXPECT_FALSE(std::filesystem::exists(folder / "pwned"));
}

TEST(UrlOpenerTest, AMissingHandlerIsReportedNotThrown) {
    bw::LogCapture log;
    bw::SystemUrlOpener opener("/nonexistent/handler");
    EXPECT_FALSE(opener.Open("https://example.com/"));
    EXPECT_TRUE(log.Contains("Could not open", bw::LogLevel::Error));
}

}  // namespace
