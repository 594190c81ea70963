/*
 * Plays clips through one channel on the active audio device, opened by the first sound. The
 * channel is remembered by number together with its device's serial, and each use looks the device
 * up again, so a player can outlive the device it played on. Play also remembers its own voice, so
 * that a restart can be told apart from one-shots.
 */
#include "platform/audio/SoundPlayer.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace bw {

// The channel fields keep their defaults, so destroying the copy cannot close the original's
// channel.
SoundPlayer::SoundPlayer(const SoundPlayer& other)
    : Component(other), clip(other.clip), loop(other.loop), _volume(other._volume), _pitch(other._pitch) {}

SoundPlayer::~SoundPlayer() {
    Release();
}

void SoundPlayer::Fields(FieldVisitor& v) {
    v("clip", clip);
    v("volume", _volume);
    v("pitch", _pitch);
    v("loop", loop);
    // Scene data may hold any number; keep the player within what devices play.
    _volume = AudioDevice::ClampVolume(_volume);
    _pitch = AudioDevice::ClampPitch(_pitch);
}

void SoundPlayer::OnCreated() {
    if (Scene* scene = GetScene()) scene->System<AudioSystem>();
}

void SoundPlayer::OnDisabled() {
    Stop();
}

void SoundPlayer::OnDestroyed() {
    Release();
}

AudioDevice::ChannelId SoundPlayer::Channel() {
    AudioDevice& device = AudioDevice::Active();
    if (!HasChannelOn(device)) {
        // After a device change this closes the channel on the former device, if that still lives,
        // before the numbers are overwritten.
        Release();
        _channel = device.OpenChannel();
        _deviceSerial = device.Serial();
        _channelOpen = true;
    }
    return _channel;
}

void SoundPlayer::Release() {
    if (AudioDevice* device = ChannelDevice()) device->CloseChannel(_channel);
    // Makes a second Release harmless, as when OnDestroyed is followed by the destructor.
    _channelOpen = false;
    _ownClipVoice = AudioDevice::NoVoice;
}

void SoundPlayer::PlayOneShot(const std::shared_ptr<SoundClip>& oneShot, float volumeScale) {
    if (!IsActiveAndEnabled()) return;
    if (!oneShot) {
        Log::Error("PlayOneShot was called with no sound clip on \"" + Owner().Name() + "\"");
        return;
    }
    const AudioDevice::ChannelId channel = Channel();
    // A negative or NaN scale fails the comparison and becomes 0.
    const float scale = volumeScale > 0.0f ? volumeScale : 0.0f;
    AudioDevice::Active().Start(channel, oneShot, {_volume * scale, _pitch, false});
}

void SoundPlayer::Play() {
    if (!clip || !IsActiveAndEnabled()) return;
    const AudioDevice::ChannelId channel = Channel();
    AudioDevice& device = AudioDevice::Active();
    // Ends only the earlier run of the player's own clip; one-shots on the same channel play on.
    if (_ownClipVoice != AudioDevice::NoVoice) device.Stop(_ownClipVoice);
    _ownClipVoice = device.Start(channel, clip, {_volume, _pitch, loop});
}

void SoundPlayer::Stop() {
    // The channel stays open for the next sound.
    if (AudioDevice* device = ChannelDevice()) device->StopChannel(_channel);
    _ownClipVoice = AudioDevice::NoVoice;
}

bool SoundPlayer::IsPlaying() const {
    const AudioDevice* device = ChannelDevice();
    return device && device->IsChannelPlaying(_channel);
}

AudioDevice* SoundPlayer::ChannelDevice() const {
    return _channelOpen ? AudioDevice::FindBySerial(_deviceSerial) : nullptr;
}

}  // namespace bw
