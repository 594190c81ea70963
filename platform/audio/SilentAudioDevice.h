#pragma once
// A device that plays nothing but keeps exact time: a voice plays for its clip's length divided
// by its pitch, on the engine's unscaled game clock (like real output, slow motion and pause do
// not stretch a sound). It is the stand-in when no output can be opened, and tests read the
// list of what was started.

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace bw {

class SilentAudioDevice final : public AudioDevice {
  public:
    using Clock = std::function<double()>;

    struct StartRecord {
        std::string clip;  // the clip's name
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        double time = 0;  // the clock when it started
        ChannelId channel = 0;
        VoiceId voice = NoVoice;
    };

    // `clock` gives the current time in seconds; the default is the engine's unscaled game time.
    explicit SilentAudioDevice(Clock clock = {});

    std::string Name() const override { return "silent"; }
    ChannelId OpenChannel() override;
    void CloseChannel(ChannelId channel) override;
    VoiceId Start(ChannelId channel, const std::shared_ptr<const SoundClip>& clip,
                  const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    void StopChannel(ChannelId channel) override;
    bool IsPlaying(VoiceId voice) const override;
    bool IsChannelPlaying(ChannelId channel) const override;
    void Update() override;

    // The voices started since the device was made (or the list was cleared), in order. A
    // long headless session keeps the latest MaxStartRecords at most: when the list is full
    // its older half goes.
    static constexpr std::size_t MaxStartRecords = 8192;
    const std::vector<StartRecord>& Starts() const { return _starts; }
    void ClearStarts() { _starts.clear(); }
    // Voices that play now.
    std::size_t PlayingCount() const;

  private:
    struct Voice {
        VoiceId id;
        ChannelId channel;
        double start;
        double end;  // infinity for a loop
    };
    bool Plays(const Voice& voice, double now) const;

    Clock _clock;
    ChannelId _nextChannel = 1;
    VoiceId _nextVoice = 1;
    std::unordered_map<ChannelId, bool> _channels;
    // In start order; a list (not a map) so that starting a sound allocates nothing once it
    // has grown to the voices that play at once.
    std::vector<Voice> _voices;
    std::vector<StartRecord> _starts;
};

}  // namespace bw
