// Save files on a real data folder: paths and folders, round trips through the MS-NRBF writer
// and reader, a small save over a large one, saves that replace the file whole, and the
// errors a caller sees.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "package/core/AtomicFile.h"
#include "package/core/ClassSerializer.h"
#include "platform/storage/StorageError.h"
#include "platform/storage/nrbf/Nrbf.h"
#include "tests/package/core/support/PackageTestEnvironment.h"

namespace {

// A saved record shaped like the daily missions' data: numbers, a text and a list.
struct SavedDay {
    std::int32_t day = 0;
    std::string title;
    std::vector<std::int32_t> values;
    bool operator==(const SavedDay&) const = default;
};

// Another saved class, to read a file as the wrong type.
struct SavedOther {
    std::int32_t value = 0;
};

// A type whose graph cannot be written: its member refers to an object that is not there.
struct Unwritable {};

}  // namespace

namespace Packages::Scripts::Runtime::ScreenUtils {

template <>
struct NrbfClass<SavedDay> {
    static constexpr std::string_view ClassName = "Game.Missions.SavedDay";
    static bw::nrbf::NodeRef ToGraph(const SavedDay& value, bw::nrbf::Graph& graph) {
        std::vector<bw::nrbf::Value> items(value.values.begin(), value.values.end());
        const bw::nrbf::NodeRef list =
            graph.MakeList(bw::nrbf::TypeInfo::Primitive(bw::nrbf::PrimitiveType::Int32), std::move(items));
        return graph.MakeClass(
            "Game.Missions.SavedDay", "Assembly-CSharp",
            {{"day", value.day}, {"title", graph.MakeString(value.title)}, {"values", list}});
    }
    static SavedDay FromGraph(const bw::nrbf::Graph& graph, bw::nrbf::NodeRef node) {
        const bw::nrbf::ClassNode& c = graph.ClassAt(node);
        SavedDay day;
        day.day = c.Get<std::int32_t>("day");
        day.title = graph.TextOf(c.Get("title")).value_or("");
        for (const bw::nrbf::Value& item : graph.ListItems(c.Get("values")))
            day.values.push_back(item.Get<std::int32_t>());
        return day;
    }
};

template <>
struct NrbfClass<SavedOther> {
    static constexpr std::string_view ClassName = "Game.Other";
    static bw::nrbf::NodeRef ToGraph(const SavedOther& value, bw::nrbf::Graph& graph) {
        return graph.MakeClass("Game.Other", "Assembly-CSharp", {{"value", value.value}});
    }
    static SavedOther FromGraph(const bw::nrbf::Graph& graph, bw::nrbf::NodeRef node) {
        return {graph.ClassAt(node).Get<std::int32_t>("value")};
    }
};

template <>
struct NrbfClass<Unwritable> {
    static constexpr std::string_view ClassName = "Game.Unwritable";
    static bw::nrbf::NodeRef ToGraph(const Unwritable&, bw::nrbf::Graph& graph) {
        return graph.MakeClass("Game.Unwritable", "Assembly-CSharp", {{"missing", bw::nrbf::NodeRef{999}}});
    }
    static Unwritable FromGraph(const bw::nrbf::Graph&, bw::nrbf::NodeRef) { return {}; }
};

}  // namespace Packages::Scripts::Runtime::ScreenUtils

namespace {

using Packages::Scripts::Runtime::ScreenUtils::AtomicFile;
using Packages::Scripts::Runtime::ScreenUtils::ClassSerializer;
using Packages::Scripts::Runtime::ScreenUtils::InvalidCastError;

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ClassSerializerTest : public ::testing::Test {
  protected:
    std::string Folder() const { return env.DataFolder().string() + "/SavedData/"; }

    bwtest::package::PackageTestEnvironment env;
    ClassSerializer serializer{"MissionsForDayContainer", std::string(ClassSerializer::BaseFolderName)};
    const SavedDay large{
        3, "A long title that makes the first save the larger one", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}};
    const SavedDay small{4, "S", {7}};
};

TEST_F(ClassSerializerTest, PathsLeadIntoTheFolderUnderTheDataFolderWhichIsCreated) {
    EXPECT_EQ(serializer.DirectoryPersistent(), Folder());
    EXPECT_FALSE(std::filesystem::exists(Folder())) << "the constructor only computes the folder";
    EXPECT_EQ(serializer.GetCurrentPath(), Folder() + "MissionsForDayContainer.dat");
    EXPECT_TRUE(std::filesystem::is_directory(Folder()));
    EXPECT_EQ(serializer.GetCurrentPath("Other"), Folder() + "Other.dat");
    EXPECT_EQ(serializer.FilePathPersistent(), Folder() + "Other.dat");
    EXPECT_EQ(ClassSerializer::FileExtension, ".dat");

    std::filesystem::remove_all(Folder());
    EXPECT_FALSE(serializer.ExistsSerializationFile());
    EXPECT_TRUE(std::filesystem::is_directory(Folder())) << "asking whether a file exists makes the folder";
}

TEST_F(ClassSerializerTest, ASavedObjectReadsBackAndASmallSaveOverALargeOneReadsSmall) {
    serializer.SerializingClass(large);
    EXPECT_TRUE(serializer.ExistsSerializationFile());
    EXPECT_EQ(serializer.GetDeserializingClass<SavedDay>(), large);
    const auto largeSize = std::filesystem::file_size(serializer.GetCurrentPath());

    serializer.SerializingClass(small);
    EXPECT_LT(std::filesystem::file_size(serializer.GetCurrentPath()), largeSize);
    EXPECT_EQ(serializer.GetDeserializingClass<SavedDay>(), small);

    // Other file names live beside the default one.
    serializer.SerializingClass(large, "Backup");
    EXPECT_EQ(serializer.GetDeserializingClass<SavedDay>("Backup"), large);
    EXPECT_EQ(serializer.GetDeserializingClass<SavedDay>(), small);
}

TEST_F(ClassSerializerTest, TheFileIsTheMessageTheWriterMakesAndTrailingBytesAreIgnored) {
    serializer.SerializingClass(small);
    const std::string path = serializer.GetCurrentPath();
    std::vector<std::uint8_t> bytes = ReadFile(path);
    bw::nrbf::Graph graph;
    graph.SetRoot(Packages::Scripts::Runtime::ScreenUtils::NrbfClass<SavedDay>::ToGraph(small, graph));
    EXPECT_EQ(bytes, bw::nrbf::Write(graph));

    // Bytes after the closing record, as an older save in place would have left them.
    bytes.insert(bytes.end(), 64, 0xAB);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    EXPECT_EQ(serializer.GetDeserializingClass<SavedDay>(), small);
}

TEST_F(ClassSerializerTest, ALeftoverTemporaryFileNeitherHidesNorDamagesTheSave) {
    serializer.SerializingClass(large);
    const std::string path = serializer.GetCurrentPath();
    const std::filesystem::path temp = AtomicFile::TempPathFor(path);
    EXPECT_EQ(temp.string(), path + ".tmp");
    EXPECT_FALSE(std::filesystem::exists(temp)) << "renamed over the save";

    // A save that died half-way left a partial temporary file: the old save is what reads.
    std::ofstream(temp, std::ios::binary) << "partial";
    EXPECT_EQ(serializer.GetDeserializingClass<SavedDay>(), large);
    serializer.SerializingClass(small);
    EXPECT_FALSE(std::filesystem::exists(temp));
    EXPECT_EQ(serializer.GetDeserializingClass<SavedDay>(), small);
}

TEST_F(ClassSerializerTest, SavingWhatIsSavedAlreadyLeavesTheFileAlone) {
    // Progress saved again unchanged costs no flushes: the very same file stays (a real save
    // puts a new file in its place).
    auto inode = [](const std::string& path) {
        struct stat info {};
        EXPECT_EQ(::stat(path.c_str(), &info), 0);
        return info.st_ino;
    };
    serializer.SerializingClass(large);
    const std::string path = serializer.GetCurrentPath();
    const auto first = inode(path);
    serializer.SerializingClass(large);
    EXPECT_EQ(inode(path), first);
    serializer.SerializingClass(small);
    EXPECT_NE(inode(path), first);
    EXPECT_EQ(serializer.GetDeserializingClass<SavedDay>(), small);

    // A file changed behind the game's back is written again, even when its size is the same.
    std::vector<std::uint8_t> bytes = ReadFile(path);
    bytes.back() ^= 0x01;
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    serializer.SerializingClass(small);
    EXPECT_EQ(serializer.GetDeserializingClass<SavedDay>(), small);
    std::filesystem::remove(path);
    serializer.SerializingClass(small);
    EXPECT_EQ(serializer.GetDeserializingClass<SavedDay>(), small)
        << "a file deleted meanwhile is written again";
}

TEST_F(ClassSerializerTest, AFailedSaveKeepsTheOldFileWhole) {
    serializer.SerializingClass(large);
    const std::string path = serializer.GetCurrentPath();
    const std::vector<std::uint8_t> before = ReadFile(path);

    // A graph the writer refuses never reaches the disk.
    EXPECT_THROW(serializer.SerializingClass(Unwritable{}), bw::nrbf::GraphError);
    EXPECT_EQ(ReadFile(path), before);

    // The temporary file cannot be made: a storage error, the old save stays.
    std::filesystem::create_directory(AtomicFile::TempPathFor(path));
    EXPECT_THROW(serializer.SerializingClass(small), bw::StorageError);
    EXPECT_EQ(ReadFile(path), before);
    EXPECT_EQ(serializer.GetDeserializingClass<SavedDay>(), large);
    std::filesystem::remove(AtomicFile::TempPathFor(path));

    // A folder that cannot be written to (when the test does not run with root's rights).
    if (::geteuid() != 0) {
        std::filesystem::permissions(Folder(), std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::remove);
        EXPECT_THROW(serializer.SerializingClass(small), bw::StorageError);
        std::filesystem::permissions(Folder(), std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
        EXPECT_EQ(ReadFile(path), before);
    }
}

TEST_F(ClassSerializerTest, ReadErrorsReachTheCallerTyped) {
    // Missing: the attempt leaves an empty file behind, which is a format error too.
    EXPECT_THROW(serializer.GetDeserializingClass<SavedDay>(), bw::nrbf::FormatError);
    EXPECT_TRUE(serializer.ExistsSerializationFile());
    EXPECT_EQ(std::filesystem::file_size(serializer.GetCurrentPath()), 0u);
    EXPECT_THROW(serializer.GetDeserializingClass<SavedDay>(), bw::nrbf::FormatError);

    // Damaged: the start of a real save.
    serializer.SerializingClass(large);
    std::vector<std::uint8_t> bytes = ReadFile(serializer.GetCurrentPath());
    bytes.resize(bytes.size() / 2);
    std::ofstream(serializer.GetCurrentPath(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    EXPECT_THROW(serializer.GetDeserializingClass<SavedDay>(), bw::nrbf::FormatError);

    // Another class: an invalid cast naming both.
    serializer.SerializingClass(SavedOther{5});
    try {
        serializer.GetDeserializingClass<SavedDay>();
        FAIL() << "read as the wrong type";
    } catch (const InvalidCastError& error) {
        EXPECT_STREQ(error.what(),
                     "Unable to cast object of type 'Game.Other' to type 'Game.Missions.SavedDay'.");
    }
    EXPECT_EQ(serializer.GetDeserializingClass<SavedOther>()->value, 5);

    // The right class without a member the reader needs.
    bw::nrbf::Graph graph;
    graph.SetRoot(graph.MakeClass("Game.Missions.SavedDay", "Assembly-CSharp", {{"day", std::int32_t{1}}}));
    serializer.SerializingGraph(graph);
    EXPECT_THROW(serializer.GetDeserializingClass<SavedDay>(), bw::nrbf::GraphError);
}

TEST_F(ClassSerializerTest, DeleteFileRemovesTheSaveAndIsQuietWhenThereIsNone) {
    serializer.SerializingClass(small);
    serializer.DeleteFile("MissionsForDayContainer");
    EXPECT_FALSE(serializer.ExistsSerializationFile());
    EXPECT_NO_THROW(serializer.DeleteFile());
    EXPECT_NO_THROW(serializer.DeleteFile("NeverSaved"));
}

}  // namespace
