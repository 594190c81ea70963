/*
 * Converts between float samples and WAV bytes in memory. EncodePcm16 writes a fixed 44-byte
 * header and then 16-bit mono samples. Decode walks the chunks, has ParseFormat check the format,
 * and mixes each frame down to one channel through ReadSample. ReadSample does no checks of its
 * own: it relies on ParseFormat having rejected other encodings and on Decode passing only whole
 * frames.
 */
#include "platform/audio/WavCodec.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "platform/audio/SoundFileError.h"

namespace bw {
namespace {

constexpr std::uint16_t FormatPcm = 1;
constexpr std::uint16_t FormatFloat = 3;
constexpr std::uint16_t FormatExtensible = 0xFFFE;

// WAV numbers are little-endian; writing byte by byte gives the same file on any host, so 0x1234
// becomes 34 12.
void PutU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}

void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(tag[i]));
}

std::uint16_t GetU16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t GetU32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

bool TagIs(const std::uint8_t* p, const char* tag) {
    return std::memcmp(p, tag, 4) == 0;
}

struct Format {
    std::uint16_t encoding = 0;
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
    int blockAlign = 0;
};

// Reads one sample of one channel; p must have bits / 8 readable bytes. A float format that is not
// 32 bits wide is taken as 64.
float ReadSample(const std::uint8_t* p, const Format& f) {
    if (f.encoding == FormatFloat) {
        if (f.bits == 32) {
            std::uint32_t raw = GetU32(p);
            float v;
            // Copying the bits reinterprets them as a float without breaking the aliasing rules.
            std::memcpy(&v, &raw, sizeof v);
            // A NaN or infinity would spoil the sum of the whole frame, so it counts as silence.
            return std::isfinite(v) ? v : 0.0f;
        }
        std::uint64_t raw = GetU32(p) | (static_cast<std::uint64_t>(GetU32(p + 4)) << 32);
        double v;
        std::memcpy(&v, &raw, sizeof v);
        return std::isfinite(v) ? static_cast<float>(v) : 0.0f;
    }
    // Full scale is the largest positive code, as the writer uses, so that a round trip is exact;
    // the one code below it reads as -1.
    float v;
    switch (f.bits) {
        case 8:
            // 8-bit samples are unsigned with silence at 128: 255 reads as 1, and 0 gives
            // -128/127, which the last line raises to -1.
            v = static_cast<float>(static_cast<int>(p[0]) - 128) / 127.0f;
            break;
        case 16:
            v = static_cast<std::int16_t>(GetU16(p)) / 32767.0f;
            break;
        case 24: {
            std::int32_t raw = static_cast<std::int32_t>(p[0] | (p[1] << 8) | (p[2] << 16));
            // Extends the sign of a 24-bit value: 0xFFFFFF has the top bit set and becomes -1.
            if (raw & 0x800000) raw -= 0x1000000;
            v = static_cast<float>(raw) / 8388607.0f;
            break;
        }
        default:
            // Divides as double because float cannot hold 2147483647 exactly.
            v = static_cast<float>(static_cast<std::int32_t>(GetU32(p)) / 2147483647.0);
            break;
    }
    return std::max(v, -1.0f);
}

Format ParseFormat(const std::uint8_t* p, std::uint32_t size, const std::string& source) {
    if (size < 16) throw SoundFileError("Damaged WAV format chunk in " + source);
    Format f;
    f.encoding = GetU16(p);
    f.channels = GetU16(p + 2);
    // A rate too large for int turns negative here and is rejected by the check below.
    f.sampleRate = static_cast<int>(GetU32(p + 4));
    f.blockAlign = GetU16(p + 12);
    f.bits = GetU16(p + 14);
    if (f.encoding == FormatExtensible) {
        // The sub-format GUID starts with the plain format code.
        if (size < 40) throw SoundFileError("Damaged WAV format chunk in " + source);
        f.encoding = GetU16(p + 24);
    }
    const bool pcm = f.encoding == FormatPcm && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
    const bool floating = f.encoding == FormatFloat && (f.bits == 32 || f.bits == 64);
    if (!pcm && !floating) {
        throw SoundFileError("Unsupported WAV encoding (format " + std::to_string(f.encoding) + ", " +
                             std::to_string(f.bits) + " bits) in " + source);
    }
    // Decode depends on this: blockAlign cannot be zero when it divides, and all channels fit
    // inside a frame. Stereo 16-bit needs at least 4; a larger value is accepted as padding.
    if (f.channels < 1 || f.sampleRate < 1 || f.blockAlign < f.channels * (f.bits / 8)) {
        throw SoundFileError("Damaged WAV format chunk in " + source);
    }
    return f;
}

}  // namespace

std::vector<std::uint8_t> WavCodec::EncodePcm16(std::span<const float> samples, int sampleRate) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 header bytes less 8 is 36.
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, FormatPcm);
    PutU16(out, 1);
    PutU32(out, static_cast<std::uint32_t>(sampleRate));
    // Bytes per second: one mono frame takes 2 bytes.
    PutU32(out, static_cast<std::uint32_t>(sampleRate) * 2);
    PutU16(out, 2);
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (float s : samples) {
        // NaN must go before lround, whose result for it is unspecified.
        const float clipped = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
        // 0.5 gives 16383.5 and rounds to 16384. Since -1 gives -32767, the code -32768 is not
        // written.
        const auto v = static_cast<std::int16_t>(std::lround(clipped * 32767.0f));
        PutU16(out, static_cast<std::uint16_t>(v));
    }
    return out;
}

WavCodec::Decoded WavCodec::Decode(std::span<const std::uint8_t> bytes, const std::string& source) {
    if (bytes.size() < 12 || !TagIs(bytes.data(), "RIFF") || !TagIs(bytes.data() + 8, "WAVE")) {
        throw SoundFileError("Not a WAV file: " + source);
    }
    bool haveFormat = false;
    Format format;
    const std::uint8_t* data = nullptr;
    std::size_t dataSize = 0;
    std::size_t pos = 12;
    // A chunk header takes 8 bytes, so a shorter remainder at the end is ignored.
    while (pos + 8 <= bytes.size()) {
        const std::uint8_t* chunk = bytes.data() + pos;
        const std::size_t declared = GetU32(chunk + 4);
        const std::size_t available = bytes.size() - pos - 8;
        // A chunk that claims more than the file holds is cut to what is there, so a truncated
        // recording still decodes.
        const std::size_t size = std::min(declared, available);
        if (TagIs(chunk, "fmt ")) {
            format = ParseFormat(chunk + 8, static_cast<std::uint32_t>(size), source);
            haveFormat = true;
        } else if (TagIs(chunk, "data")) {
            data = chunk + 8;
            dataSize = size;
            // If the samples come before the format, the scan goes on to look for it.
            if (haveFormat) break;
        }
        // Chunks are padded to an even length: a declared size of 5 moves on by 8 + 5 + 1 = 14.
        pos += 8 + declared + (declared & 1);
    }
    if (!haveFormat) throw SoundFileError("WAV file without a format chunk: " + source);
    if (!data) throw SoundFileError("WAV file without a data chunk: " + source);

    Decoded result;
    result.sampleRate = format.sampleRate;
    result.channels = format.channels;
    // Rounds down, dropping an incomplete last frame: 10 bytes at blockAlign 4 give 2 frames. An
    // empty data chunk gives no samples and is not an error.
    const std::size_t frames = dataSize / static_cast<std::size_t>(format.blockAlign);
    const int sampleBytes = format.bits / 8;
    result.samples.resize(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        // Stepping by blockAlign skips any padding after the last channel.
        const std::uint8_t* frame = data + i * static_cast<std::size_t>(format.blockAlign);
        float sum = 0;
        for (int c = 0; c < format.channels; ++c)
            sum += ReadSample(frame + static_cast<std::ptrdiff_t>(c) * sampleBytes, format);
        // Averaging instead of adding keeps the mix within the range of its channels: 0.5 and
        // -0.25 give 0.125.
        result.samples[i] = sum / static_cast<float>(format.channels);
    }
    return result;
}

}  // namespace bw
