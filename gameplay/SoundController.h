#pragma once
// The race's main sound player: eating (now and then a burp after it), farting and the water
// splash. Volume and pitch belong to the one player, so each call sets them for what follows.

#include <memory>
#include <vector>

#include "platform/audio/SoundClip.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/core/Behaviour.h"

class SoundController : public bw::Behaviour {
    BW_COMPONENT(SoundController)
  public:
    enum class Sound { Splash = 0, Burp = 1 };

    static bw::Ref<SoundController> Init;

    // Editor-set: `sounds` indexed by Sound; the others each hold at least one clip.
    std::vector<std::shared_ptr<bw::SoundClip>> sounds;
    std::vector<std::shared_ptr<bw::SoundClip>> burp;
    std::vector<std::shared_ptr<bw::SoundClip>> eat;
    std::vector<std::shared_ptr<bw::SoundClip>> fart;

    void PlayEat();
    void PlayFart();
    void PlaySound(Sound sound, float volume);
    void StopSound();

    // The player on the same object.
    bw::SoundPlayer& Player() const { return _audioSource.Checked(); }

    void Fields(bw::FieldVisitor& v) override;
    void Operations(bw::OperationVisitor& v) override;
    void OnCreated() override;

  private:
    bw::Routine BurpWait(float length);

    bw::Ref<bw::SoundPlayer> _audioSource;
};
