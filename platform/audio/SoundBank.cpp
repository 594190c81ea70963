/*
 * Holds clips in a flat vector and finds them by comparing names from the front, so a lookup takes
 * time in proportion to the bank's size.
 */
#include "platform/audio/SoundBank.h"

#include <stdexcept>

namespace bw {

void SoundBank::Add(std::shared_ptr<SoundClip> clip) {
    if (!clip) return;
    for (auto& existing : _clips) {
        if (existing->Name() == clip->Name()) {
            // Assigning into the slot keeps the clip's place in bank order. Anyone holding the old
            // clip keeps that clip, not the new one.
            existing = std::move(clip);
            return;
        }
    }
    _clips.push_back(std::move(clip));
}

std::shared_ptr<SoundClip> SoundBank::Find(std::string_view name) const {
    for (const auto& clip : _clips) {
        if (clip->Name() == name) return clip;
    }
    return nullptr;
}

std::shared_ptr<SoundClip> SoundBank::Get(std::string_view name) const {
    if (auto clip = Find(name)) return clip;
    throw std::out_of_range("No sound clip named \"" + std::string(name) + "\"");
}

std::vector<std::shared_ptr<SoundClip>> SoundBank::WithPrefix(std::string_view prefix) const {
    std::vector<std::shared_ptr<SoundClip>> found;
    for (const auto& clip : _clips) {
        if (clip->Name().starts_with(prefix)) found.push_back(clip);
    }
    return found;
}

}  // namespace bw
