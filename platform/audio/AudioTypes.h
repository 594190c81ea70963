#pragma once
// Component types of the audio module, by the names scene data uses ("SoundPlayer").

namespace bw {

class ComponentRegistry;

void RegisterAudioTypes(ComponentRegistry& registry);

}  // namespace bw
