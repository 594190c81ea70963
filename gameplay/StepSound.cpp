/*
 * Lets StartStep be called over and over without clips overlapping, since it does nothing while
 * the player is busy; EndStep cuts the sound off at once.
 */
#include "gameplay/StepSound.h"

#include "platform/core/SceneObject.h"

bw::Ref<StepSound> StepSound::Init;

void StepSound::OnCreated() {
    Init = this;
    _audioSource = GetComponent<bw::SoundPlayer>();
}

void StepSound::StartStep() {
    bw::SoundPlayer& player = Player();
    if (!player.IsPlaying() && step) player.PlayOneShot(step);
}

void StepSound::EndStep() {
    Player().Stop();
}

void StepSound::Operations(bw::OperationVisitor& v) {
    v("StartStep", [this] { StartStep(); });
    v("EndStep", [this] { EndStep(); });
}
