#pragma once
// Plays the package's UI sounds.

#include <memory>

namespace bw {
class SoundClip;
}

namespace Packages::Scripts::Runtime::Sound {

class AudioPlayer {
  public:
    virtual ~AudioPlayer() = default;

    // Plays `clip` once at `volume` (0 .. 1) when the player's sound switch is on.
    virtual void PlaySound(const std::shared_ptr<bw::SoundClip>& clip, float volume, bool topOfAll) = 0;
};

}  // namespace Packages::Scripts::Runtime::Sound
