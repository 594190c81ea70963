#pragma once
// The clips of a screen's own Sound enumeration, filled at construction from the screen's
// sound reference holder. Asking for a value without a clip is a fatal configuration error
// "Audio clip with name <value name> does not exists".
//
//     enum class Sound { Crumbled = 0, Fly = 1 };
//     AudioClipMap<Sound> clips{{Sound::Crumbled, "Crumbled", holder.Crumbled()},
//                               {Sound::Fly, "Fly", holder.Fly()}};
//     audioPlayer.PlaySound(clips.GetAudioClip(Sound::Fly), 1, false);

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "package/core/RuntimeUtils.h"
#include "platform/audio/SoundClip.h"

namespace Packages::Scripts::Runtime::Sound {

template <class TSound>
class AudioClipMap {
  public:
    struct Entry {
        TSound sound;
        // The value's name as the enumeration spells it, for the error message.
        std::string name;
        std::shared_ptr<bw::SoundClip> clip;
    };

    AudioClipMap() = default;
    AudioClipMap(std::initializer_list<Entry> entries) : _entries(entries) {}

    // Adds or replaces the clip of one value.
    void Set(TSound sound, std::string name, std::shared_ptr<bw::SoundClip> clip) {
        for (Entry& entry : _entries) {
            if (entry.sound == sound) {
                entry = {sound, std::move(name), std::move(clip)};
                return;
            }
        }
        _entries.push_back({sound, std::move(name), std::move(clip)});
    }

    // The clip of `sound`; a value that was not given, or was given no clip, ends the game
    // with the configuration error.
    const std::shared_ptr<bw::SoundClip>& GetAudioClip(TSound sound) const {
        for (const Entry& entry : _entries) {
            if (entry.sound != sound) continue;
            if (!entry.clip) UtilsPackage::RuntimeUtils::LogAndCrash(Message(entry.name));
            return entry.clip;
        }
        UtilsPackage::RuntimeUtils::LogAndCrash(Message(std::to_string(static_cast<long long>(sound))));
    }

    bool Has(TSound sound) const {
        for (const Entry& entry : _entries) {
            if (entry.sound == sound) return entry.clip != nullptr;
        }
        return false;
    }

    static std::string Message(const std::string& name) {
        return "Audio clip with name " + name + " does not exists";
    }

  private:
    std::vector<Entry> _entries;
};

}  // namespace Packages::Scripts::Runtime::Sound
