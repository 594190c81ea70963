#pragma once
// A sound: mono float samples (-1 .. 1) at a sample rate. Clips are shared assets; every player
// that holds one plays the same samples, and a change made with SetSamples is heard by the next
// play on any of them.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Asset.h"

namespace bw {

class SoundClip : public Asset {
  public:
    static constexpr int DefaultSampleRate = 44100;

    // Throws std::invalid_argument for a sample rate that is not positive.
    explicit SoundClip(std::string name = {}, std::vector<float> samples = {},
                       int sampleRate = DefaultSampleRate);

    const std::vector<float>& Samples() const { return _samples; }
    std::size_t SampleCount() const { return _samples.size(); }
    int SampleRate() const { return _sampleRate; }
    // Seconds the clip lasts at pitch 1.
    double Length() const { return static_cast<double>(_samples.size()) / _sampleRate; }

    void SetSamples(std::vector<float> samples, int sampleRate);
    // Grows with every change of the samples, so devices know when a cached copy is stale.
    std::uint64_t Revision() const { return _revision; }

    // 16-bit PCM mono WAV bytes of the clip (samples beyond -1 .. 1 are clipped).
    std::vector<std::uint8_t> ToWav() const;
    // Reads PCM (8, 16, 24, 32 bit) or float WAV bytes; several channels are mixed down to one.
    // Throws SoundFileError naming `source` when the bytes are not a WAV it can read.
    static std::shared_ptr<SoundClip> FromWav(std::span<const std::uint8_t> bytes, std::string name,
                                              const std::string& source = "WAV data");

    // Writes the clip as a 16-bit PCM WAV file; the old file stays whole until the new one
    // is complete. Throws SoundFileError.
    void SaveWav(const std::filesystem::path& path) const;
    // Loads a WAV file; the clip is named after the file (without extension) unless `name`
    // is given. Throws SoundFileError.
    static std::shared_ptr<SoundClip> LoadWav(const std::filesystem::path& path, std::string name = {});

  private:
    std::vector<float> _samples;
    int _sampleRate;
    std::uint64_t _revision = 0;
};

}  // namespace bw
