#pragma once
// Hands out the sound players the UI sounds play on.

namespace bw {
class SoundPlayer;
}

namespace Packages::Scripts::Runtime::Sound {

class AudioSourceGetter {
  public:
    virtual ~AudioSourceGetter() = default;

    // A player to play on; a new one when every player is busy and `topOfAll` is set.
    virtual bw::SoundPlayer& GetAudioSource(bool topOfAll) = 0;
};

}  // namespace Packages::Scripts::Runtime::Sound
