/*
 * Keeps a growing list of players on one object and picks from it in order: the first idle one, a
 * new one if the sound must be on top, or else a busy one by index.
 */
#include "package/core/AudioSourceGetterImpl.h"

namespace Packages::Scripts::Runtime::Sound {

AudioSourceGetterImpl::AudioSourceGetterImpl(bw::SceneObject& audioController)
    : _audioController(audioController) {}

bw::SoundPlayer& AudioSourceGetterImpl::CreateSource() {
    bw::SoundPlayer& player = _audioController->AddComponent<bw::SoundPlayer>();
    _sources.emplace_back(player);
    return player;
}

bw::SoundPlayer& AudioSourceGetterImpl::GetAudioSource(bool topOfAll) {
    // Players destroyed with their object's components drop out of the rotation.
    std::erase_if(_sources, [](const bw::Ref<bw::SoundPlayer>& source) { return !source; });
    if (_sources.empty()) return CreateSource();
    for (const auto& source : _sources) {
        if (!source->IsPlaying()) return *source;
    }
    if (topOfAll) return CreateSource();
    // The list may have shrunk since the last call, so the index is checked first: with index 3
    // and two players left, the first player is returned and the index restarts at 0.
    if (_lastSourceNumber < static_cast<int>(_sources.size())) return *_sources[_lastSourceNumber++];
    _lastSourceNumber = 0;
    return *_sources.front();
}

}  // namespace Packages::Scripts::Runtime::Sound
