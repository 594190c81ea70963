#pragma once
// Where sound goes. A device plays voices (one clip at a volume and pitch, once or looped) on
// channels: each sound player owns one channel, so that it can ask whether any of its sounds
// still plays and stop them all. Each platform context has one active device; when it was given
// none, a built-in silent device stands in, so code that plays sounds never needs to check.
//
// The master gain scales everything the device plays; the game's sound switch sets it, and 0
// silences every voice, playing or yet to come.

#include <cstdint>
#include <memory>
#include <string>

namespace bw {

class SoundClip;

class AudioDevice {
  public:
    using ChannelId = std::uint32_t;
    using VoiceId = std::uint64_t;
    // Returned by Start when nothing was started; never playing.
    static constexpr VoiceId NoVoice = 0;
    // Pitch is kept within what every backend plays faithfully.
    static constexpr float MinPitch = 0.05f;
    static constexpr float MaxPitch = 8.0f;

    struct VoiceSettings {
        float volume = 1.0f;  // 0 .. 1
        float pitch = 1.0f;   // playback speed; a clip lasts length / pitch
        bool loop = false;
    };

    AudioDevice();
    virtual ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // The device sounds go to now: the current context's (Platform::Provide<AudioDevice>), else
    // the built-in silent device. A device that is destroyed leaves every context that held it.
    static AudioDevice& Active();
    // The live device with this serial, or nullptr once it is gone.
    static AudioDevice* FindBySerial(std::uint64_t serial);

    // Unique for the life of the process, so players can tell a new device from the old one.
    std::uint64_t Serial() const { return _serial; }
    virtual std::string Name() const = 0;

    virtual ChannelId OpenChannel() = 0;
    // Stops the channel's voices and frees what it holds.
    virtual void CloseChannel(ChannelId channel) = 0;
    // Starts `clip` on `channel`; overlapping whatever else the channel plays.
    virtual VoiceId Start(ChannelId channel, const std::shared_ptr<const SoundClip>& clip,
                          const VoiceSettings& settings) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void StopChannel(ChannelId channel) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // True while any voice of the channel plays.
    virtual bool IsChannelPlaying(ChannelId channel) const = 0;
    // Once a frame: lets the device release what finished voices held.
    virtual void Update() {}

    float MasterGain() const { return _masterGain; }
    // Clamped to 0 .. 1; applies to voices already playing as well.
    void SetMasterGain(float gain);

    static float ClampPitch(float pitch);
    static float ClampVolume(float volume);

  protected:
    virtual void ApplyMasterGain(float) {}

  private:
    std::uint64_t _serial;
    float _masterGain = 1.0f;
};

}  // namespace bw
