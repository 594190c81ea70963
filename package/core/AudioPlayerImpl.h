#pragma once
// UI sounds that stay silent unless the stored sound flag is on; each sound is an
// overlapping one-shot on a player from the source getter.

#include <memory>

#include "package/core/AudioPlayer.h"
#include "package/core/AudioSourceGetter.h"

namespace Packages::Scripts::Runtime::Sound {

class AudioPlayerImpl final : public AudioPlayer {
  public:
    explicit AudioPlayerImpl(std::shared_ptr<AudioSourceGetter> audioSourceGetter);

    // Reads IsSound afresh on every call; with sound off the source getter is never asked.
    // Every sound is played on a shared player (`topOfAll` is not passed on).
    void PlaySound(const std::shared_ptr<bw::SoundClip>& clip, float volume, bool topOfAll) override;

  private:
    std::shared_ptr<AudioSourceGetter> _audioSourceGetter;
};

}  // namespace Packages::Scripts::Runtime::Sound
