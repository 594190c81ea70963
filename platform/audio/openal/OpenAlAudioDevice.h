#pragma once
// Sound output through OpenAL Soft. Each channel (sound player) has a small pool of sources so
// its one-shots overlap: a finished source is reused, and when all are busy the oldest sound
// gives way. Clips are uploaded once and cached until the clip changes or is gone. The
// listener's gain is the master gain.

#include <memory>
#include <string>

#include "platform/audio/AudioDevice.h"

namespace bw {

class OpenAlAudioDevice final : public AudioDevice {
  public:
    // Sounds one player can have at once.
    static constexpr int SourcesPerChannel = 8;

    // Opens the named output (empty: the system's default). Throws AudioDeviceError when no
    // output can be opened.
    explicit OpenAlAudioDevice(const std::string& deviceName = {});
    ~OpenAlAudioDevice() override;

    std::string Name() const override;
    ChannelId OpenChannel() override;
    void CloseChannel(ChannelId channel) override;
    VoiceId Start(ChannelId channel, const std::shared_ptr<const SoundClip>& clip,
                  const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    void StopChannel(ChannelId channel) override;
    bool IsPlaying(VoiceId voice) const override;
    bool IsChannelPlaying(ChannelId channel) const override;
    void Update() override;

    // Clip uploads held now (one per clip in use).
    std::size_t CachedBufferCount() const;
    // Sources made for a channel so far (at most SourcesPerChannel).
    std::size_t SourceCount(ChannelId channel) const;

  protected:
    void ApplyMasterGain(float gain) override;

  private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace bw
