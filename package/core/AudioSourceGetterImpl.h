#pragma once
// Sound players created on one object as they are needed: an idle one is reused; when all
// are busy a new one is added for a sound on top of all, otherwise the busy ones are taken
// in rotation.

#include <vector>

#include "package/core/AudioSourceGetter.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace Packages::Scripts::Runtime::Sound {

class AudioSourceGetterImpl final : public AudioSourceGetter {
  public:
    // Players are created on `audioController`, which must outlive their use.
    explicit AudioSourceGetterImpl(bw::SceneObject& audioController);

    bw::SoundPlayer& GetAudioSource(bool topOfAll) override;

    // The players created so far, in creation order.
    std::size_t SourceCount() const { return _sources.size(); }

  private:
    bw::SoundPlayer& CreateSource();

    bw::Ref<bw::SceneObject> _audioController;
    std::vector<bw::Ref<bw::SoundPlayer>> _sources;
    int _lastSourceNumber = 0;
};

}  // namespace Packages::Scripts::Runtime::Sound
