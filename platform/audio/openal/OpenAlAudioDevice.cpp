/*
 * Plays clips through OpenAL. Each channel owns a small pool of sources, and Start uploads the
 * clip if needed, picks a source from the pool and gives it a new voice number. Uploads are cached
 * per clip and shared by all channels; a stale one moves to a retired list and is deleted by
 * Update when no source plays it. OpenAL calls act on the current context, so the device makes its
 * own context current before it touches sources or buffers.
 */
#include "platform/audio/openal/OpenAlAudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioDeviceError.h"
#include "platform/audio/SoundClip.h"
#include "platform/core/Log.h"

namespace bw {

struct OpenAlAudioDevice::Impl {
    // An OpenAL source together with the last sound started on it. The voice number stays after
    // the sound ends, until the source is used again.
    struct Source {
        ALuint id = 0;
        VoiceId voice = NoVoice;
        std::uint64_t order = 0;  // start order; the smallest is the oldest sound
        ALuint buffer = 0;
    };
    struct Channel {
        std::vector<Source> sources;
    };
    // The weak pointer lets a clip die while its upload is cached; Update notices this and retires
    // the buffer.
    struct CachedBuffer {
        std::weak_ptr<const SoundClip> clip;
        std::uint64_t revision = 0;
        ALuint buffer = 0;
    };

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::string name;
    ChannelId nextChannel = 1;
    VoiceId nextVoice = 1;
    std::uint64_t nextOrder = 1;
    std::unordered_map<ChannelId, Channel> channels;
    // Keyed by address, which a later clip may reuse, so BufferFor also checks the entry's weak
    // pointer.
    std::unordered_map<const SoundClip*, CachedBuffer> buffers;
    // Uploads of clips that changed or went away, deleted once no source holds them.
    std::vector<ALuint> retired;
    bool reportedSourceShortage = false;

    void MakeCurrent() const {
        if (alcGetCurrentContext() != context) alcMakeContextCurrent(context);
    }

    static bool SourcePlaying(ALuint source) {
        // The initial value makes a source count as free if the query fails and writes nothing.
        ALint state = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        // A paused source still has a sound to finish, so it counts as busy.
        return state == AL_PLAYING || state == AL_PAUSED;
    }

    // Gives nullptr once the voice's source has been taken by a newer sound, so an old voice
    // number can never stop or report on the wrong sound.
    const Source* FindVoice(VoiceId voice) const {
        if (voice == NoVoice) return nullptr;
        for (const auto& [id, channel] : channels) {
            for (const Source& source : channel.sources) {
                if (source.voice == voice) return &source;
            }
        }
        return nullptr;
    }

    ALuint BufferFor(const std::shared_ptr<const SoundClip>& clip) {
        auto it = buffers.find(clip.get());
        if (it != buffers.end()) {
            // A dead clip locks to null and so never matches a new clip at the same address; the
            // revision catches samples replaced by SetSamples.
            if (it->second.clip.lock() == clip && it->second.revision == clip->Revision())
                return it->second.buffer;
            // Sources may still be playing the old upload, so it is set aside and not deleted
            // here.
            retired.push_back(it->second.buffer);
            buffers.erase(it);
        }
        std::vector<std::int16_t> pcm(clip->SampleCount());
        const std::vector<float>& samples = clip->Samples();
        for (std::size_t i = 0; i < pcm.size(); ++i) {
            const float s = std::isfinite(samples[i]) ? std::clamp(samples[i], -1.0f, 1.0f) : 0.0f;
            pcm[i] = static_cast<std::int16_t>(std::lround(s * 32767.0f));
        }
        // Clears any error left by an earlier call, so the checks below see only their own.
        alGetError();
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        if (alGetError() != AL_NO_ERROR) return 0;
        alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(),
                     static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)), clip->SampleRate());
        if (alGetError() != AL_NO_ERROR) {
            alDeleteBuffers(1, &buffer);
            return 0;
        }
        // Only a successful upload is cached, so a failed one is tried again at the next Start.
        buffers[clip.get()] = CachedBuffer{clip, clip->Revision(), buffer};
        return buffer;
    }

    // A source of the channel for a new sound: a free one, a new one, or the oldest sound's.
    Source* PickSource(Channel& channel) {
        for (Source& source : channel.sources) {
            if (!SourcePlaying(source.id)) return &source;
        }
        if (channel.sources.size() < static_cast<std::size_t>(SourcesPerChannel)) {
            alGetError();
            ALuint id = 0;
            alGenSources(1, &id);
            if (alGetError() == AL_NO_ERROR) {
                // A position of zero relative to the listener keeps the sound at the listener
                // wherever that is.
                alSourcei(id, AL_SOURCE_RELATIVE, AL_TRUE);
                alSource3f(id, AL_POSITION, 0.0f, 0.0f, 0.0f);
                // Growing the vector can move its sources, so a pointer returned earlier must not
                // be kept across calls.
                channel.sources.push_back(Source{id});
                return &channel.sources.back();
            }
            // Logged once per device, since a shortage would otherwise repeat the message with
            // each new sound.
            if (!reportedSourceShortage) {
                reportedSourceShortage = true;
                Log::Error("The audio output has no more sources; new sounds replace older ones");
            }
        }
        if (channel.sources.empty()) return nullptr;
        // All sources are busy, so the one with the lowest start order gives way: with orders 7, 4
        // and 9, the sound numbered 4 is cut off.
        return &*std::min_element(channel.sources.begin(), channel.sources.end(),
                                  [](const Source& a, const Source& b) { return a.order < b.order; });
    }

    void ReleaseRetiredBuffers() {
        std::erase_if(retired, [&](ALuint buffer) {
            bool held = false;
            for (auto& [id, channel] : channels) {
                for (Source& source : channel.sources) {
                    if (source.buffer != buffer) continue;
                    if (SourcePlaying(source.id)) {
                        held = true;
                    } else {
                        // OpenAL refuses to delete a buffer that is attached to a source, even a
                        // stopped one, so finished sources let go of it first.
                        alSourcei(source.id, AL_BUFFER, 0);
                        source.buffer = 0;
                    }
                }
            }
            if (!held) alDeleteBuffers(1, &buffer);
            // True removes the buffer from the list; one that is still playing waits for a later
            // Update.
            return !held;
        });
    }
};

OpenAlAudioDevice::OpenAlAudioDevice(const std::string& deviceName) : _impl(std::make_unique<Impl>()) {
    const std::string label = deviceName.empty() ? std::string("the default audio output")
                                                 : "the audio output \"" + deviceName + "\"";
    _impl->device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
    if (!_impl->device) throw AudioDeviceError("Could not open " + label);
    _impl->context = alcCreateContext(_impl->device, nullptr);
    if (!_impl->context || !alcMakeContextCurrent(_impl->context)) {
        // The destructor does not run when a constructor throws, so the context and device are
        // released by hand.
        if (_impl->context) alcDestroyContext(_impl->context);
        alcCloseDevice(_impl->device);
        throw AudioDeviceError("Could not start " + label);
    }
    const ALCchar* specifier = alcGetString(_impl->device, ALC_DEVICE_SPECIFIER);
    _impl->name = std::string("OpenAL: ") + (specifier ? specifier : "unnamed output");
    alListenerf(AL_GAIN, MasterGain());
}

OpenAlAudioDevice::~OpenAlAudioDevice() {
    // Teardown runs in order of dependence: sources, then the buffers they held, then the context,
    // then the device.
    _impl->MakeCurrent();
    for (auto& [id, channel] : _impl->channels) {
        for (auto& source : channel.sources) {
            alSourceStop(source.id);
            alDeleteSources(1, &source.id);
        }
    }
    _impl->channels.clear();
    for (auto& [clip, cached] : _impl->buffers)
        alDeleteBuffers(1, &cached.buffer);
    for (ALuint buffer : _impl->retired)
        alDeleteBuffers(1, &buffer);
    // A context must not be current when it is destroyed.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_impl->context);
    alcCloseDevice(_impl->device);
}

std::string OpenAlAudioDevice::Name() const {
    return _impl->name;
}

AudioDevice::ChannelId OpenAlAudioDevice::OpenChannel() {
    const ChannelId id = _impl->nextChannel++;
    // Creates an empty channel; its sources are made one by one as sounds overlap.
    _impl->channels[id];
    return id;
}

void OpenAlAudioDevice::CloseChannel(ChannelId channel) {
    auto it = _impl->channels.find(channel);
    if (it == _impl->channels.end()) return;
    _impl->MakeCurrent();
    for (auto& source : it->second.sources) {
        alSourceStop(source.id);
        alDeleteSources(1, &source.id);
    }
    _impl->channels.erase(it);
}

AudioDevice::VoiceId OpenAlAudioDevice::Start(ChannelId channel, const std::shared_ptr<const SoundClip>& clip,
                                              const VoiceSettings& settings) {
    auto it = _impl->channels.find(channel);
    // An unknown channel, a null clip or a clip without samples starts nothing and gives NoVoice.
    if (it == _impl->channels.end() || !clip || clip->SampleCount() == 0) return NoVoice;
    _impl->MakeCurrent();
    // The upload and the choice of source can both fail, and both come before the stop below, so a
    // failure cuts off no sound.
    const ALuint buffer = _impl->BufferFor(clip);
    if (buffer == 0) return NoVoice;
    Impl::Source* source = _impl->PickSource(it->second);
    if (!source) return NoVoice;
    // OpenAL does not accept a new buffer on a playing or paused source, and the chosen one may be
    // the oldest sound still running.
    alSourceStop(source->id);
    alSourcei(source->id, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(source->id, AL_GAIN, ClampVolume(settings.volume));
    alSourcef(source->id, AL_PITCH, ClampPitch(settings.pitch));
    alSourcei(source->id, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
    alSourcePlay(source->id);
    // The new number replaces the old voice on this source, which makes the old number unknown to
    // FindVoice.
    source->voice = _impl->nextVoice++;
    source->order = _impl->nextOrder++;
    source->buffer = buffer;
    return source->voice;
}

void OpenAlAudioDevice::Stop(VoiceId voice) {
    if (const Impl::Source* source = _impl->FindVoice(voice)) {
        _impl->MakeCurrent();
        // The source stays in its channel, free for the next sound.
        alSourceStop(source->id);
    }
}

void OpenAlAudioDevice::StopChannel(ChannelId channel) {
    auto it = _impl->channels.find(channel);
    if (it == _impl->channels.end()) return;
    _impl->MakeCurrent();
    for (auto& source : it->second.sources)
        alSourceStop(source.id);
}

bool OpenAlAudioDevice::IsPlaying(VoiceId voice) const {
    const Impl::Source* source = _impl->FindVoice(voice);
    if (!source) return false;
    _impl->MakeCurrent();
    return Impl::SourcePlaying(source->id);
}

bool OpenAlAudioDevice::IsChannelPlaying(ChannelId channel) const {
    auto it = _impl->channels.find(channel);
    if (it == _impl->channels.end()) return false;
    _impl->MakeCurrent();
    for (const auto& source : it->second.sources) {
        if (Impl::SourcePlaying(source.id)) return true;
    }
    return false;
}

void OpenAlAudioDevice::Update() {
    _impl->MakeCurrent();
    std::erase_if(_impl->buffers, [&](const auto& entry) {
        // Clips that are still alive stay cached even when nothing plays them, so starting them
        // again needs no upload.
        if (!entry.second.clip.expired()) return false;
        _impl->retired.push_back(entry.second.buffer);
        return true;
    });
    // Runs after the sweep above, so a buffer retired in this call can be deleted at once if no
    // source is playing it.
    if (!_impl->retired.empty()) _impl->ReleaseRetiredBuffers();
}

std::size_t OpenAlAudioDevice::CachedBufferCount() const {
    // Retired uploads that still wait for deletion are not counted.
    return _impl->buffers.size();
}

std::size_t OpenAlAudioDevice::SourceCount(ChannelId channel) const {
    auto it = _impl->channels.find(channel);
    // Counts the sources made so far, playing or not; an unknown channel gives 0.
    return it == _impl->channels.end() ? 0 : it->second.sources.size();
}

void OpenAlAudioDevice::ApplyMasterGain(float gain) {
    _impl->MakeCurrent();
    // Gain on the listener scales all sources of the context, including sounds already playing,
    // and leaves each source's own volume alone.
    alListenerf(AL_GAIN, gain);
}

}  // namespace bw
