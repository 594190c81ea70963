/*
 * Ties a clip's samples and rate to the WAV format: saving runs ToWav and then a file write,
 * loading reads the whole file and hands the bytes to FromWav. WavCodec does the conversion both
 * ways, while the code here handles files, names and the revision count.
 */
#include "platform/audio/SoundClip.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "platform/audio/SoundFileError.h"
#include "platform/audio/WavCodec.h"

namespace bw {

SoundClip::SoundClip(std::string name, std::vector<float> samples, int sampleRate)
    : Asset(std::move(name)), _samples(std::move(samples)), _sampleRate(sampleRate) {
    // Length divides by the rate, so zero must never get in.
    if (sampleRate <= 0) throw std::invalid_argument("A sound clip needs a positive sample rate");
}

void SoundClip::SetSamples(std::vector<float> samples, int sampleRate) {
    // Checked before anything is assigned, so a throw leaves the samples, rate and revision as
    // they were.
    if (sampleRate <= 0) throw std::invalid_argument("A sound clip needs a positive sample rate");
    _samples = std::move(samples);
    _sampleRate = sampleRate;
    ++_revision;
}

std::vector<std::uint8_t> SoundClip::ToWav() const {
    return WavCodec::EncodePcm16(_samples, _sampleRate);
}

std::shared_ptr<SoundClip> SoundClip::FromWav(std::span<const std::uint8_t> bytes, std::string name,
                                              const std::string& source) {
    WavCodec::Decoded decoded = WavCodec::Decode(bytes, source);
    return std::make_shared<SoundClip>(std::move(name), std::move(decoded.samples), decoded.sampleRate);
}

void SoundClip::SaveWav(const std::filesystem::path& path) const {
    const std::vector<std::uint8_t> bytes = ToWav();
    std::filesystem::path temp = path;
    // The temporary file sits beside the target, so the rename stays within one folder.
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Pushes buffered bytes out now, so that a late failure such as a full disk shows in the
        // stream state tested next.
        out.flush();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            throw SoundFileError("Could not write the sound file " + path.string());
        }
    }
    std::error_code error;
    // Runs after the block above has closed the stream; the target's name is touched only here,
    // once all bytes are written.
    std::filesystem::rename(temp, path, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        throw SoundFileError("Could not write the sound file " + path.string() + ": " + error.message());
    }
}

std::shared_ptr<SoundClip> SoundClip::LoadWav(const std::filesystem::path& path, std::string name) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SoundFileError("Could not open the sound file " + path.string());
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw SoundFileError("Could not read the sound file " + path.string());
    if (name.empty()) name = path.stem().string();
    return FromWav(bytes, std::move(name), path.string());
}

}  // namespace bw
