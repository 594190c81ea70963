/*
 * Checks the stored sound flag, then borrows a player from the getter and starts the clip on it.
 */
#include "package/core/AudioPlayerImpl.h"

#include "package/core/ScreenPropertiesImpl.h"
#include "platform/audio/SoundPlayer.h"

namespace Packages::Scripts::Runtime::Sound {

AudioPlayerImpl::AudioPlayerImpl(std::shared_ptr<AudioSourceGetter> audioSourceGetter)
    : _audioSourceGetter(std::move(audioSourceGetter)) {}

void AudioPlayerImpl::PlaySound(const std::shared_ptr<bw::SoundClip>& clip, float volume, bool /*topOfAll*/) {
    if (!GameState::ScreenPropertiesImpl().IsSound()) return;
    // Passing false means that, when all players are busy, one of them is shared instead of
    // another being added.
    bw::SoundPlayer& source = _audioSourceGetter->GetAudioSource(false);
    // The player may have been left at another sound's volume, so it is set before each start.
    source.SetVolume(volume);
    source.PlayOneShot(clip);
}

}  // namespace Packages::Scripts::Runtime::Sound
