// Sound clips and WAV files: round trips through real files, the encodings other programs
// write, and damaged files.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/SoundClip.h"
#include "platform/audio/SoundFileError.h"
#include "tests/support/TempFolder.h"

namespace {

// Little-endian WAV bytes made by hand.
class WavBytes {
  public:
    // Writes exactly four characters and no terminator, so `tag` needs at least four.
    WavBytes& Tag(const char* tag) {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<std::uint8_t>(tag[i]));
        return *this;
    }
    WavBytes& U16(std::uint16_t v) { return Raw(v, 2); }
    WavBytes& U32(std::uint32_t v) { return Raw(v, 4); }
    // Lowest byte first, `count` bytes in all, which also gives widths no integer type has:
    // Raw(0x400000, 3) appends 00 00 40. `count` may be 8 at most, as a shift by 64 is undefined.
    WavBytes& Raw(std::uint64_t v, int count) {
        for (int i = 0; i < count; ++i)
            bytes.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
        return *this;
    }
    // Copies the bit pattern; a cast would turn 0.75 into the integer 0.
    WavBytes& F32(float v) {
        std::uint32_t raw;
        std::memcpy(&raw, &v, 4);
        return U32(raw);
    }
    // RIFF header and a plain or extensible format chunk.
    static WavBytes Header(std::uint16_t format, int channels, int rate, int bits, bool extensible = false) {
        WavBytes w;
        // The RIFF size stays 0, so the reader must get along without a correct one. The plain
        // format chunk has 16 bytes; the extensible one adds a 2-byte length and 22 bytes of
        // extension, which makes 40.
        w.Tag("RIFF").U32(0).Tag("WAVE").Tag("fmt ").U32(extensible ? 40 : 16);
        // 0xFFFE marks the extensible layout, where the real format number comes later, in the
        // extension.
        w.U16(extensible ? 0xFFFE : format)
            .U16(static_cast<std::uint16_t>(channels))
            .U32(static_cast<std::uint32_t>(rate));
        // Bytes for one sample of every channel: 2 channels of 16 bits give 4, and at 8000 Hz a
        // byte rate of 32000. With no channels it is 0, which the damaged-file test uses.
        const int block = channels * bits / 8;
        w.U32(static_cast<std::uint32_t>(rate * block))
            .U16(static_cast<std::uint16_t>(block))
            .U16(static_cast<std::uint16_t>(bits));
        if (extensible) {
            // The 22 announced bytes are 2 for the valid bits, 4 for the speaker mask, 2 for the
            // real format number and the 14 inserted below.
            w.U16(22).U16(static_cast<std::uint16_t>(bits)).U32(3).U16(format);
            const std::uint8_t guidTail[] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                             0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
            w.bytes.insert(w.bytes.end(), std::begin(guidTail), std::end(guidTail));
        }
        return w;
    }
    // Writes only the chunk's head. The caller appends the samples, so the declared size can
    // differ from what follows.
    WavBytes& Data(std::uint32_t declaredSize) { return Tag("data").U32(declaredSize); }

    std::vector<std::uint8_t> bytes;
};

TEST(SoundClipTest, WavFileRoundTrip) {
    bwtest::TempFolder folder;
    std::vector<float> samples;
    samples.reserve(1000);
    // Runs from -1.00 to 0.99 in steps of 0.01, five times over, so nearly the whole range is
    // covered on both sides of zero.
    for (int i = 0; i < 1000; ++i)
        samples.push_back(static_cast<float>((i % 200) - 100) / 100.0f);
    samples.push_back(1.7f);  // beyond full scale: clipped, not wrapped
    samples.push_back(-3.0f);
    const bw::SoundClip clip("loud", samples, 22050);
    EXPECT_DOUBLE_EQ(clip.Length(), 1002.0 / 22050.0);

    const auto path = folder / "loud.wav";
    clip.SaveWav(path);
    // No temporary file may stay beside the saved one.
    EXPECT_FALSE(std::filesystem::exists(folder / "loud.wav.tmp"));
    // 44 bytes of header and two per sample: 44 + 2 * 1002 = 2048.
    EXPECT_EQ(std::filesystem::file_size(path), 44u + 2u * samples.size());

    const auto loaded = bw::SoundClip::LoadWav(path);
    // Without a name of its own, the clip takes the file's name without the extension.
    EXPECT_EQ(loaded->Name(), "loud");
    EXPECT_EQ(loaded->SampleRate(), 22050);
    ASSERT_EQ(loaded->SampleCount(), samples.size());
    // Leaves out the last two samples, which were clipped and are compared with full scale below.
    // The others may be off by half a 16-bit step from rounding.
    for (std::size_t i = 0; i + 2 < samples.size(); ++i)
        EXPECT_NEAR(loaded->Samples()[i], samples[i], 0.5 / 32767);
    EXPECT_NEAR(loaded->Samples()[1000], 1.0f, 1e-4);
    EXPECT_NEAR(loaded->Samples()[1001], -1.0f, 1e-4);
    EXPECT_EQ(bw::SoundClip::LoadWav(path, "renamed")->Name(), "renamed");

    // Saving again replaces the file whole.
    bw::SoundClip("short", {0.5f}, 8000).SaveWav(path);
    EXPECT_EQ(bw::SoundClip::LoadWav(path)->SampleCount(), 1u);
}

TEST(SoundClipTest, ReadsOtherEncodingsAndMixesChannelsDown) {
    struct Case {
        const char* name;
        WavBytes bytes;
        std::vector<float> expected;
    };
    std::vector<Case> cases;
    {
        // Channels are averaged: 16384 is half of full scale, so 0.5 and 0 give 0.25, and twice
        // -0.5 stays -0.5. Eight bytes make two frames.
        WavBytes w = WavBytes::Header(1, 2, 8000, 16);
        w.Data(8)
            .U16(16384)
            .U16(0)
            .U16(static_cast<std::uint16_t>(-16384))
            .U16(static_cast<std::uint16_t>(-16384));
        cases.push_back({"16-bit stereo", w, {0.25f, -0.5f}});
    }
    {
        WavBytes w = WavBytes::Header(1, 1, 8000, 8);
        // 8-bit samples are unsigned with silence at 128: 192 is 64 above it, and 0 comes out as
        // -1. The fourth byte is padding outside the declared 3 and must not become a sample.
        w.Data(3).Raw(128, 1).Raw(192, 1).Raw(0, 1).Raw(0, 1);  // odd size, padded
        cases.push_back({"8-bit", w, {0.0f, 64.0f / 127.0f, -1.0f}});
    }
    {
        WavBytes w = WavBytes::Header(1, 1, 8000, 24);
        // 0x400000 is half of 2^23. 0xC00000 has the top bit of its 24 set and is -0.5 only if the
        // reader extends the sign; otherwise it would be 1.5.
        w.Data(6).Raw(0x400000, 3).Raw(0xC00000, 3);
        cases.push_back({"24-bit", w, {0.5f, -0.5f}});
    }
    {
        WavBytes w = WavBytes::Header(3, 1, 8000, 32);
        w.Data(8).F32(0.75f).F32(-0.125f);
        cases.push_back({"float", w, {0.75f, -0.125f}});
    }
    {
        WavBytes w = WavBytes::Header(1, 2, 8000, 16, true);
        w.Tag("LIST").U32(4).Tag("INFO");  // a chunk to skip
        // One stereo frame, 0.25 in both channels. It is found only if the reader steps over the
        // LIST chunk by its declared size.
        w.Data(4).U16(8192).U16(8192);
        cases.push_back({"extensible", w, {0.25f}});
    }
    {
        WavBytes w = WavBytes::Header(1, 1, 8000, 16);
        // The declared size goes far beyond the five bytes present. The reader takes the two whole
        // samples and leaves out the odd byte.
        w.Data(0xFFFFFFFF).U16(16384).U16(16384).Raw(0, 1);  // a writer that never finished
        cases.push_back({"unfinished", w, {0.5f, 0.5f}});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto clip = bw::SoundClip::FromWav(c.bytes.bytes, c.name);
        EXPECT_EQ(clip->SampleRate(), 8000);
        // Stops here on a wrong count, as the loop below indexes both lists.
        ASSERT_EQ(clip->SampleCount(), c.expected.size());
        for (std::size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_NEAR(clip->Samples()[i], c.expected[i], 1e-4);
    }
}

TEST(SoundClipTest, DamagedOrMissingFilesRaiseClearErrors) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* message;
    };
    // Ends right after the format chunk, so the search for data runs to the end of the bytes.
    WavBytes noData = WavBytes::Header(1, 1, 8000, 16);
    WavBytes adpcm = WavBytes::Header(2, 1, 8000, 4);
    adpcm.Data(2).U16(0);
    WavBytes noFormat;
    noFormat.Tag("RIFF").U32(0).Tag("WAVE").Data(2).U16(0);
    WavBytes zeroChannels = WavBytes::Header(1, 0, 8000, 16);
    zeroChannels.Data(2).U16(0);
    const Case cases[] = {
        {"empty", {}, "Not a WAV file: test.wav"},
        {"text", std::vector<std::uint8_t>(40, 'x'), "Not a WAV file: test.wav"},
        {"no data", noData.bytes, "WAV file without a data chunk: test.wav"},
        {"no format", noFormat.bytes, "WAV file without a format chunk: test.wav"},
        {"adpcm", adpcm.bytes, "Unsupported WAV encoding (format 2, 4 bits) in test.wav"},
        {"no channels", zeroChannels.bytes, "Damaged WAV format chunk in test.wav"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // The third argument is the name that appears in the message; the second only names
            // the clip.
            bw::SoundClip::FromWav(c.bytes, "x", "test.wav");
            // Reached only when FromWav returned, which would otherwise pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const bw::SoundFileError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }

    bwtest::TempFolder folder;
    EXPECT_THROW(bw::SoundClip::LoadWav(folder / "missing.wav"), bw::SoundFileError);
    // Saving does not create missing folders; it fails with the same error type as loading.
    EXPECT_THROW(bw::SoundClip("x", {0.0f}).SaveWav(folder / "no" / "such" / "folder.wav"),
                 bw::SoundFileError);
    // A sample rate of 0 is a wrong argument, not a file problem, hence the other exception type.
    // It is refused even without samples.
    EXPECT_THROW(bw::SoundClip("x", {}, 0), std::invalid_argument);
}

TEST(SoundClipTest, RevisionGrowsWithEveryChange) {
    bw::SoundClip clip("c", {0.1f}, 8000);
    const auto first = clip.Revision();
    // New samples and a new rate go into the same object, so only the revision tells a holder of
    // the clip that its contents changed.
    clip.SetSamples({0.2f, 0.3f}, 16000);
    EXPECT_GT(clip.Revision(), first);
    EXPECT_EQ(clip.SampleRate(), 16000);
    EXPECT_DOUBLE_EQ(clip.Length(), 2.0 / 16000);
}

}  // namespace
