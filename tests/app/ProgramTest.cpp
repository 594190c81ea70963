// The program's command line: store commands on a real data folder, one clear line with
// status 2 for bad arguments, and a run that keeps to its own platform context.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "app/Program.h"
#include "platform/core/Layers.h"
#include "platform/core/ScopedPlatform.h"
#include "platform/physics/LayerCollisionMatrix.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Screen.h"
#include "tests/support/TempFolder.h"

namespace {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Runs the program inside the test process with its output caught in strings. `argv` points into
// the strings of `args`, so `args` must not change once the pointers are taken; the program name
// goes in first for that reason.
Outcome Breezeway(std::vector<std::string> args) {
    args.insert(args.begin(), "breezeway");
    std::vector<const char*> argv;
    argv.reserve(args.size());
    for (const auto& a : args)
        argv.push_back(a.c_str());
    std::ostringstream out, err;
    const int status = app::RunProgram(static_cast<int>(argv.size()), argv.data(), out, err);
    return {status, out.str(), err.str()};
}

// The data folder option is given both after and before the command, as either place must work. A
// get of a deleted key ends with status 1, which sets it apart from the 2 of bad arguments.
TEST(ProgramTest, StoreCommandsSetGetDumpAndDelete) {
    bwtest::TempFolder data;
    const std::string dir = data.Path().string();
    EXPECT_EQ(Breezeway({"store", "set", "Level", "3", "--type", "int", "--data-dir", dir}).status, 0);
    EXPECT_EQ(Breezeway({"--data-dir", dir, "store", "set", "Name", "Blob"}).status, 0);
    const Outcome get = Breezeway({"store", "get", "Level", "--data-dir", dir});
    EXPECT_EQ(get.status, 0);
    EXPECT_EQ(get.out, "3\n");
    const Outcome dump = Breezeway({"store", "dump", "--data-dir", dir});
    // Matches the dump's exact line breaks and indentation, so a change of its layout fails here
    // and in the next test.
    EXPECT_NE(dump.out.find("\"Level\": {\n    \"type\": \"int\",\n    \"value\": 3"), std::string::npos)
        << dump.out;
    EXPECT_NE(dump.out.find("\"value\": \"Blob\""), std::string::npos);
    EXPECT_EQ(Breezeway({"store", "delete", "Level", "--data-dir", dir}).status, 0);
    EXPECT_EQ(Breezeway({"store", "get", "Level", "--data-dir", dir}).status, 1);
}

TEST(ProgramTest, StoreSetKeepsTheStoredTypeElseTakesANumberAsANumber) {
    bwtest::TempFolder data;
    const std::string dir = data.Path().string();
    // Reads a key's type out of the dump: it looks for the text that opens the entry and takes
    // what follows up to the next quote. A key that is not there gives "(missing)", which matches
    // no type and shows in the failure.
    auto typeOf = [&](const std::string& key) {
        const Outcome dump = Breezeway({"store", "dump", "--data-dir", dir});
        const std::string entry = "\"" + key + "\": {\n    \"type\": \"";
        const std::size_t at = dump.out.find(entry);
        if (at == std::string::npos) return std::string("(missing)");
        const std::size_t from = at + entry.size();
        return dump.out.substr(from, dump.out.find('"', from) - from);
    };
    struct Case {
        std::vector<std::string> set;
        const char* key;
        const char* type;
        const char* stored;
    };
    // The order matters, because the cases share one data folder: "12" stays a string only because
    // the case before stored Name as one, and "2" reads back as 2.0 because Speed is already a
    // float.
    const Case cases[] = {
        {{"Level", "7"}, "Level", "int", "7"},
        {{"Speed", "1.5"}, "Speed", "float", "1.5"},
        {{"Name", "Blob"}, "Name", "string", "Blob"},
        // A key keeps the type it is stored with.
        {{"Name", "12"}, "Name", "string", "12"},
        {{"Level", "8"}, "Level", "int", "8"},
        {{"Speed", "2"}, "Speed", "float", "2.0"},
        // --type still decides.
        {{"Code", "42", "--type", "string"}, "Code", "string", "42"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"store", "set"};
        args.insert(args.end(), c.set.begin(), c.set.end());
        args.insert(args.end(), {"--data-dir", dir});
        EXPECT_EQ(Breezeway(args).status, 0) << c.set[0] << " " << c.set[1];
        EXPECT_EQ(typeOf(c.key), c.type) << c.set[0] << " " << c.set[1];
        EXPECT_EQ(Breezeway({"store", "get", c.key, "--data-dir", dir}).out, std::string(c.stored) + "\n");
    }
    // A stored number refuses text.
    const Outcome text = Breezeway({"store", "set", "Level", "seven", "--data-dir", dir});
    // The refusal counts as a bad argument, and the key must still be there with its old type.
    EXPECT_EQ(text.status, 2);
    EXPECT_EQ(typeOf("Level"), "int");
}

TEST(ProgramTest, BadArgumentsPrintOneLineAndExitWithStatusTwo) {
    bwtest::TempFolder data;
    const std::string dir = data.Path().string();
    // Each entry fails for its own reason: a missing key, an unknown option, text given as an int,
    // an unknown type, no store command, a window size that is not one, and a day February does
    // not have.
    const std::vector<std::vector<std::string>> bad = {
        {"store", "get", "--data-dir", dir},
        {"--bogus"},
        {"store", "set", "Level", "three", "--type", "int", "--data-dir", dir},
        {"store", "set", "Level", "3", "--type", "double", "--data-dir", dir},
        {"store"},
        {"--window", "huge"},
        {"--clock", "2026-02-30"},
    };
    for (const auto& args : bad) {
        const Outcome run = Breezeway(args);
        EXPECT_EQ(run.status, 2) << args[0];
        // Exactly one line break means the message is a single line, with the usage text on it.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_NE(run.err.find("usage: breezeway"), std::string::npos) << run.err;
    }
    // The usage shown is that of the command that was mistyped, not just a general one.
    EXPECT_NE(Breezeway({"store", "get", "--data-dir", dir}).err.find("store get KEY"), std::string::npos);
}

TEST(ProgramTest, HeadlessRunEndsWithStatusZero) {
    bwtest::TempFolder data;
    EXPECT_EQ(Breezeway({"--headless", "--seconds", "1", "--data-dir", data.Path().string()}).status, 0);
}

// A run of the game is a platform context of its own: what it stores, the data folder it uses,
// its screen and layer table stay in it, and the context around it is current again afterwards.
TEST(ProgramTest, AGameRunLeavesTheContextAroundItAsItWas) {
    bwtest::TempFolder data;
    // Stays the current context until the end of the test. The folder, screen size and layer row
    // set or read below belong to it, and are compared again after the runs.
    bw::ScopedPlatform around;
    bw::DataFolder::Use(data / "around");
    bw::Screen::SetSize(300, 500);
    const std::uint32_t layers = bw::LayerCollisionMatrix::Row(bw::Layers::Characters);

    const std::string dir = (data / "game").string();
    ASSERT_EQ(Breezeway({"--headless", "--seconds", "2", "--data-dir", dir}).status, 0);
    // Stores a setting in the game's folder, so that there is something that could leak into the
    // settings checked below.
    ASSERT_EQ(Breezeway({"store", "set", "Marker", "7", "--type", "int", "--data-dir", dir}).status, 0);

    // Compares addresses: the very same context must be current again, not an equal one.
    EXPECT_EQ(&bw::Platform::Current(), &around);
    EXPECT_EQ(bw::DataFolder::Current(), data / "around");
    EXPECT_TRUE(bw::SettingsStore::Active().All().empty())
        << "the game's settings reached the context around it";
    EXPECT_EQ(bw::Screen::Width(), 300);
    EXPECT_EQ(bw::LayerCollisionMatrix::Row(bw::Layers::Characters), layers);
    // Shows that the marker was really stored, without which the empty settings above would prove
    // little.
    EXPECT_EQ(Breezeway({"store", "get", "Marker", "--data-dir", dir}).out, "7\n");
}

TEST(ProgramTest, AnUnusableDataFolderIsReportedNotCrashed) {
    // On Linux /proc/version is a file, so no folder can exist below it. The arguments themselves
    // are well formed, hence status 1 and not 2.
    const Outcome run = Breezeway({"--headless", "--seconds", "0.1", "--data-dir", "/proc/version/sub"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("data folder"), std::string::npos) << run.err;
}

}  // namespace
