// Bake files: what was stored comes back under its key only; another key, a damaged or a cut
// file reads as nothing, so the reader makes the things itself.

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/core/BakeFile.h"

namespace {

class BakeFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test's name is part of the folder's, so tests of one run do not meet in the same
        // folder.
        folder = std::filesystem::temp_directory_path() /
                 ("bw-bake-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        path = folder / "things.bake";
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Takes the characters alone, without a terminator, so "one" gives three bytes.
    static std::vector<std::byte> Bytes(const std::string& text) {
        std::vector<std::byte> bytes;
        for (char c : text)
            bytes.push_back(static_cast<std::byte>(c));
        return bytes;
    }
    std::vector<char> Raw() const {
        // Binary mode keeps line-end translation from changing the bytes on platforms that do it.
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void Rewrite(const std::vector<char>& raw) const {
        // The unnamed stream closes at the end of this statement, so the bytes are in the file
        // before a test opens it. Truncating leaves no tail of a longer file behind.
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(raw.data(), static_cast<std::streamsize>(raw.size()));
    }

    std::filesystem::path folder;
    std::filesystem::path path;
};

TEST_F(BakeFileTest, WhatWasStoredComesBackUnderItsKey) {
    bw::BakeFile::Writer out;
    out.Add("first", Bytes("one"));
    // Find gives nothing for this entry, so Has is what tells an empty entry from a missing one.
    out.Add("empty", {});
    out.Add("big", std::vector<std::byte>(100000, std::byte{0x5A}));
    out.Save(path, "code=abc;seed=1");
    const auto baked = bw::BakeFile::Open(path, "code=abc;seed=1");
    ASSERT_TRUE(baked);
    const auto first = baked->Find("first");
    EXPECT_EQ(std::vector<std::byte>(first.begin(), first.end()), Bytes("one"));
    EXPECT_TRUE(baked->Has("empty"));
    EXPECT_TRUE(baked->Find("empty").empty());
    EXPECT_EQ(baked->Find("big").size(), 100000u);
    EXPECT_FALSE(baked->Has("missing"));
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp"));
}

TEST_F(BakeFileTest, AnotherKeyADamagedOrACutFileReadsAsNothing) {
    bw::BakeFile::Writer out;
    out.Add("clip", Bytes("samples"));
    out.Save(path, "code=abc;seed=1");
    // Each damaged or cut file is made from this intact copy, so the changes do not add up.
    const std::vector<char> whole = Raw();
    // The keys differ in a single character, once at the end and once in the middle.
    EXPECT_FALSE(bw::BakeFile::Open(path, "code=abc;seed=2"));
    EXPECT_FALSE(bw::BakeFile::Open(path, "code=abd;seed=1"));
    EXPECT_FALSE(bw::BakeFile::Open(folder / "none.bake", "code=abc;seed=1"));
    // Near the start, in the middle and the very last byte, so no part of the file may go
    // unchecked.
    for (std::size_t at : {std::size_t{3}, whole.size() / 2, whole.size() - 1}) {
        std::vector<char> damaged = whole;
        // Flips one bit, which changes the byte whatever its value was.
        damaged[at] ^= 0x10;
        Rewrite(damaged);
        EXPECT_FALSE(bw::BakeFile::Open(path, "code=abc;seed=1")) << "byte " << at << " changed";
    }
    // An empty file, one cut after a few bytes and one that lacks only its last byte.
    for (std::size_t length : {std::size_t{0}, std::size_t{5}, whole.size() - 1}) {
        Rewrite(std::vector<char>(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length)));
        EXPECT_FALSE(bw::BakeFile::Open(path, "code=abc;seed=1")) << "cut at " << length;
    }
    // The same bytes written back open again, so the failures above came from the changes and not
    // from rewriting the file.
    Rewrite(whole);
    EXPECT_TRUE(bw::BakeFile::Open(path, "code=abc;seed=1"));
}

}  // namespace
