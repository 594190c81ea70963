// The inspection program: JSON for a good file, the error for a damaged one, one line for bad
// arguments.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/storage/nrbf/Nrbf.h"
#include "platform/storage/nrbf/ReadLimits.h"
#include "tests/support/TempFolder.h"

namespace {

namespace nrbf = bw::nrbf;

struct ToolRun {
    int status;
    std::string out;
};

// Runs the tool through the shell, which splits the unquoted arguments at spaces; this is how
// "dump a b" becomes three words. Errors are merged into the same text by 2>&1. The status is the
// tool's exit code, or -1 when the pipe could not be opened or the tool did not exit normally.
ToolRun Tool(const std::string& arguments) {
    const std::string command = std::string(BW_NRBF_TOOL) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, {}};
    std::string out;
    std::array<char, 4096> buffer{};
    std::size_t read = 0;
    // Reads up to end of file before pclose: a tool with much to print would otherwise block on a
    // full pipe or be stopped by its closing.
    while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        out.append(buffer.data(), read);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST(DumpToolTest, PrintsRecordsAndGraphAsJson) {
    bwtest::TempFolder folder;
    nrbf::Graph graph;
    const nrbf::NodeRef name = graph.MakeString("Ann");
    // The same string node serves two members, so the stream holds its text once, under "name",
    // and "nick" only refers back to it.
    graph.SetRoot(graph.MakeClass("Game.Player", "Game", {{"name", name}, {"nick", name}, {"level", 3}}));
    std::vector<std::uint8_t> bytes = nrbf::Write(graph);
    bytes.push_back(0x55);  // a byte after MessageEnd
    WriteFile(folder / "save.dat", bytes);

    const ToolRun run = Tool("dump " + (folder / "save.dat").string());
    ASSERT_EQ(run.status, 0) << run.out;
    const nlohmann::json dump = nlohmann::json::parse(run.out);
    EXPECT_EQ(dump["trailingBytes"], 1);
    const nlohmann::json& records = dump["records"];
    // Only top-level records count here. The string and the reference to it are nested in the
    // class record's values.
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0]["record"], "SerializedStreamHeader");
    EXPECT_EQ(records[1]["record"], "BinaryLibrary");
    EXPECT_EQ(records[2]["record"], "ClassWithMembersAndTypes");
    EXPECT_EQ(records[2]["values"][0]["record"], "BinaryObjectString");
    EXPECT_EQ(records[2]["values"][1]["record"], "MemberReference");
    EXPECT_EQ(records[2]["values"][2]["value"], 3);
    EXPECT_EQ(records[3]["record"], "MessageEnd");
    const nlohmann::json& objects = dump["graph"]["objects"];
    EXPECT_EQ(dump["graph"]["root"], 1);
    EXPECT_EQ(objects[0]["name"], "Game.Player");
    // References use object ids and not list positions: the string has id 3 but stands second in
    // the objects list.
    EXPECT_EQ(objects[0]["members"][1]["value"]["ref"], 3);
    EXPECT_EQ(objects[1]["value"], "Ann");
}

TEST(DumpToolTest, DamagedFileAndBadArguments) {
    bwtest::TempFolder folder;
    std::vector<std::uint8_t> bytes = nrbf::Write([] {
        nrbf::Graph graph;
        graph.SetRoot(graph.MakeString("cut"));
        return graph;
    }());
    ASSERT_GT(bytes.size(), 3u);
    // Drops the one-byte end record and the letters "ut", while the string's length prefix still
    // promises three letters.
    bytes.erase(bytes.end() - 3, bytes.end());
    WriteFile(folder / "cut.dat", bytes);
    const ToolRun damaged = Tool("dump " + (folder / "cut.dat").string());
    EXPECT_EQ(damaged.status, 1);
    EXPECT_NE(damaged.out.find("bad NRBF data at byte"), std::string::npos) << damaged.out;

    EXPECT_EQ(Tool("dump " + (folder / "missing.dat").string()).status, 1);
    // Status 2 is for a wrong command line, 1 for a file that fails. "dump a b" must give 2
    // although neither file exists, so the argument count decides first.
    for (const char* arguments : {"", "dump", "show x", "dump a b"}) {
        const ToolRun bad = Tool(arguments);
        EXPECT_EQ(bad.status, 2) << arguments;
        EXPECT_EQ(std::count(bad.out.begin(), bad.out.end(), '\n'), 1) << bad.out;
    }
}

// A file longer than any save is refused unread, and texts of a crafted file reach the
// terminal escaped: its control characters can neither move the cursor nor forge a line.
TEST(DumpToolTest, OversizedFilesAreRefusedAndTextsArePrintedEscaped) {
    bwtest::TempFolder folder;
    std::vector<std::uint8_t> big = nrbf::Write([] {
        nrbf::Graph graph;
        graph.SetRoot(graph.MakeString("big"));
        return graph;
    }());
    // One byte above the limit is the smallest size that must be refused. The front is still a
    // valid stream, so the size is what the message has to name.
    big.resize(nrbf::MaxFileBytes + 1, 0);
    WriteFile(folder / "big.dat", big);
    const ToolRun refused = Tool("dump " + (folder / "big.dat").string());
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.out.find("a save file is at most 1048576"), std::string::npos) << refused.out;
    EXPECT_EQ(std::count(refused.out.begin(), refused.out.end(), '\n'), 1) << refused.out;

    nrbf::Graph graph;
    // The texts carry a clear-screen sequence, a window-title sequence with a line break, and the
    // single byte 0x9b, which some terminals take as the start of a sequence and which is not
    // valid UTF-8 by itself.
    graph.SetRoot(graph.MakeClass("Game.\x1b[2JPlayer", "Game",
                                  {{"name\x9b", graph.MakeString("\x1b]0;owned\x07\nfake line")}}));
    WriteFile(folder / "escapes.dat", nrbf::Write(graph));
    const ToolRun dumped = Tool("dump " + (folder / "escapes.dat").string());
    ASSERT_EQ(dumped.status, 0) << dumped.out;
    // A failure prints the byte's number, so the test's own output does not send the control
    // character to the terminal.
    for (const char control : {'\x1b', '\x07', '\x9b'})
        EXPECT_EQ(dumped.out.find(control), std::string::npos) << static_cast<int>(control);
    EXPECT_NE(dumped.out.find("fake line"), std::string::npos);
    EXPECT_EQ(nlohmann::json::parse(dumped.out)["graph"]["objects"][0]["name"], "Game.\x1b[2JPlayer")
        << "escaped for the terminal, the same text for a JSON reader";
}

}  // namespace
