/*
 * Simulates playback with clock arithmetic: Start works out when a voice would end, and the
 * queries compare that with the time now. A voice needs an open channel, so OpenChannel comes
 * before Start. Finished voices stay listed until Update or a stop removes them, but they already
 * count as not playing, so while the clock runs forward the answers do not depend on how often
 * Update is called.
 */
#include "platform/audio/SilentAudioDevice.h"

#include <limits>

#include "platform/audio/SoundClip.h"
#include "platform/core/Time.h"

namespace bw {
namespace {

// Frame times are sums of float steps; a voice that ends within this of the clock has ended.
constexpr double EndTolerance = 1e-6;

}  // namespace

SilentAudioDevice::SilentAudioDevice(Clock clock) : _clock(std::move(clock)) {
    if (!_clock) _clock = [] { return Time::UnscaledNow(); };
}

AudioDevice::ChannelId SilentAudioDevice::OpenChannel() {
    const ChannelId id = _nextChannel++;
    _channels[id] = true;
    return id;
}

void SilentAudioDevice::CloseChannel(ChannelId channel) {
    // Erasing only the channel would leave its voices in the list, where PlayingCount would go on
    // counting a loop.
    StopChannel(channel);
    _channels.erase(channel);
}

AudioDevice::VoiceId SilentAudioDevice::Start(ChannelId channel, const std::shared_ptr<const SoundClip>& clip,
                                              const VoiceSettings& settings) {
    // A refused start returns before the record is made, so Starts() does not show it.
    if (!clip || !_channels.contains(channel)) return NoVoice;
    const double now = _clock();
    const float pitch = ClampPitch(settings.pitch);
    const VoiceId id = _nextVoice++;
    // Dropping half at once (8192 records become 4096) means the remaining ones are not shifted on
    // every later start.
    if (_starts.size() >= MaxStartRecords) {
        _starts.erase(_starts.begin(), _starts.begin() + static_cast<std::ptrdiff_t>(MaxStartRecords / 2));
    }
    _starts.push_back({clip->Name(), ClampVolume(settings.volume), pitch, settings.loop, now, channel, id});
    // An empty clip is recorded and gets a real id, but with no voice behind it IsPlaying is false
    // at once.
    if (clip->SampleCount() == 0) return id;
    // One second of samples at pitch 2, started at 10.0, ends at 10.5. ClampPitch has kept the
    // divisor above zero.
    const double end = settings.loop ? std::numeric_limits<double>::infinity() : now + clip->Length() / pitch;
    _voices.push_back(Voice{id, channel, now, end});
    return id;
}

void SilentAudioDevice::Stop(VoiceId voice) {
    std::erase_if(_voices, [&](const Voice& v) { return v.id == voice; });
}

void SilentAudioDevice::StopChannel(ChannelId channel) {
    std::erase_if(_voices, [&](const Voice& v) { return v.channel == channel; });
}

// Infinity less the tolerance is still infinity, so a loop plays until it is stopped.
bool SilentAudioDevice::Plays(const Voice& voice, double now) const {
    // A clock that went back (a new engine started from zero) means the old voices are over.
    return now >= voice.start && now < voice.end - EndTolerance;
}

bool SilentAudioDevice::IsPlaying(VoiceId voice) const {
    for (const Voice& v : _voices) {
        if (v.id == voice) return Plays(v, _clock());
    }
    return false;
}

bool SilentAudioDevice::IsChannelPlaying(ChannelId channel) const {
    const double now = _clock();
    for (const Voice& voice : _voices) {
        if (voice.channel == channel && Plays(voice, now)) return true;
    }
    return false;
}

void SilentAudioDevice::Update() {
    const double now = _clock();
    std::erase_if(_voices, [&](const Voice& voice) { return !Plays(voice, now); });
}

std::size_t SilentAudioDevice::PlayingCount() const {
    const double now = _clock();
    std::size_t count = 0;
    for (const Voice& voice : _voices)
        count += Plays(voice, now) ? 1 : 0;
    return count;
}

}  // namespace bw
