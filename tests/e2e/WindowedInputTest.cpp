// The windowed program reads its pointer script as the headless one does: a script it cannot
// read stops it with status 2 and a line naming the fault, before any window opens.

#include <gtest/gtest.h>

#include <fstream>

#include "tests/e2e/GameRun.h"
#include "tests/e2e/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace e2e {
namespace {

TEST(WindowedInputTest, AScriptThatCannotBeReadStopsTheWindowedRunWithStatusTwo) {
    bwtest::TempFolder folder;
    const struct {
        const char* script;
        const char* says;
    } cases[] = {
        {"[{\"t\": 1, \"type\": \"tap\"}]", "needs a \"target\""},
        {"[{\"t\": -1, \"type\": \"down\"}]", "\"t\" must be a time"},
        {"{\"t\": 1}", "a list of pointer events"},
        {"[ {\"t\": 1, ", "not valid JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        std::ofstream(folder / "script.json") << c.script;
        const ProgramResult result =
            RunProgram({GameRun::Program().string(), "--data-dir", (folder / "data").string(), "--input",
                        (folder / "script.json").string(), "--screenshot", (folder / "shot.png").string(),
                        "--frames", "5"},
                       folder.Path());
        EXPECT_EQ(result.status, 2) << result.output;
        EXPECT_NE(result.output.find(c.says), std::string::npos) << result.output;
        EXPECT_EQ(result.output.find("Window opened"), std::string::npos) << "no window for a bad script";
        EXPECT_FALSE(std::filesystem::exists(folder / "shot.png"));
    }
}

}  // namespace
}  // namespace e2e
