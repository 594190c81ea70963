#pragma once
// A source of sound on a scene object. Volume and pitch belong to the player: a change applies
// to what it plays afterwards, and every sound keeps the volume and pitch it started with.
// One-shots overlap each other and the player's own clip; Stop ends all of them. A player
// whose object is switched off, or which is disabled or destroyed, stops. Sounds go to the
// active audio device.
//
//     auto& player = object.AddComponent<bw::SoundPlayer>();
//     player.SetVolume(0.4f);
//     player.PlayOneShot(eatClip);
//     if (!player.IsPlaying()) player.PlayOneShot(stepClip);

#include <cstdint>
#include <memory>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/SoundClip.h"
#include "platform/core/Component.h"

namespace bw {

class SoundPlayer : public Component {
    BW_COMPONENT(SoundPlayer)

  public:
    SoundPlayer() = default;
    // A copy (template instantiation) has the same settings and plays nothing yet.
    SoundPlayer(const SoundPlayer& other);
    ~SoundPlayer() override;

    // The player's own clip, played by Play().
    std::shared_ptr<SoundClip> clip;
    // Whether Play() repeats its clip until stopped (one-shots never repeat).
    bool loop = false;

    float Volume() const { return _volume; }
    // 0 .. 1 (clamped).
    void SetVolume(float volume) { _volume = AudioDevice::ClampVolume(volume); }
    float Pitch() const { return _pitch; }
    // Playback speed, clamped to AudioDevice::MinPitch .. MaxPitch.
    void SetPitch(float pitch) { _pitch = AudioDevice::ClampPitch(pitch); }

    // Plays `clip` once at Volume() × volumeScale and Pitch(), overlapping earlier sounds.
    void PlayOneShot(const std::shared_ptr<SoundClip>& clip, float volumeScale = 1.0f);
    // Plays the player's own clip (looped when `loop`), restarting it if it already plays.
    void Play();
    // Stops everything the player plays.
    void Stop();
    // True while any of the player's sounds plays.
    bool IsPlaying() const;

    void Fields(FieldVisitor& v) override;
    void OnCreated() override;
    void OnDisabled() override;
    void OnDestroyed() override;

  private:
    // The channel on the active device, opened when first needed (and again after the active
    // device changed).
    AudioDevice::ChannelId Channel();
    void Release();
    // The device the channel was opened on, while it lives.
    AudioDevice* ChannelDevice() const;
    bool HasChannelOn(const AudioDevice& device) const {
        return _channelOpen && _deviceSerial == device.Serial();
    }

    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _channelOpen = false;
    std::uint64_t _deviceSerial = 0;
    AudioDevice::ChannelId _channel = 0;
    AudioDevice::VoiceId _ownClipVoice = AudioDevice::NoVoice;
};

}  // namespace bw
