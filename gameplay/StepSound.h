#pragma once
// The player's footsteps: one clip, started again whenever it has finished while the player
// runs on road.

#include <memory>

#include "platform/audio/SoundClip.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/core/Behaviour.h"

class StepSound : public bw::Behaviour {
    BW_COMPONENT(StepSound)
  public:
    static bw::Ref<StepSound> Init;

    // Editor-set: the footstep clip.
    std::shared_ptr<bw::SoundClip> step;

    // Plays the clip unless it (or anything else of this player) still plays.
    void StartStep();
    void EndStep();

    bw::SoundPlayer& Player() const { return _audioSource.Checked(); }

    void Fields(bw::FieldVisitor& v) override { v("step", step); }
    void Operations(bw::OperationVisitor& v) override;
    void OnCreated() override;

  private:
    bw::Ref<bw::SoundPlayer> _audioSource;
};
