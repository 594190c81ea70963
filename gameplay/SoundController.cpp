/*
 * Plays the character sounds through one player, whose volume each play call sets anew and leaves
 * behind for the next. Meals and farts draw a random clip and vary the pitch by up to a tenth
 * either way, while PlaySound picks its clip by index and keeps the last pitch.
 */
#include "gameplay/SoundController.h"

#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"

namespace {

// Points into the caller's list, so the result must not outlive a change to it. Null means an
// empty list, and the clip pointed to may itself be unset, hence the double test at the callers.
const std::shared_ptr<bw::SoundClip>* RandomClip(const std::vector<std::shared_ptr<bw::SoundClip>>& clips) {
    if (clips.empty()) return nullptr;
    return &clips[static_cast<std::size_t>(bw::Random::Range(0, static_cast<int>(clips.size())))];
}

}  // namespace

bw::Ref<SoundController> SoundController::Init;

void SoundController::OnCreated() {
    Init = this;
    _audioSource = GetComponent<bw::SoundPlayer>();
}

void SoundController::PlayEat() {
    bw::SoundPlayer& player = Player();
    player.SetVolume(0.4f);
    player.SetPitch(bw::Random::Range(0.9f, 1.1f));
    const std::shared_ptr<bw::SoundClip>* clip = RandomClip(eat);
    if (!clip || !*clip) return;
    player.PlayOneShot(*clip);
    // The draw is one of 0 to 3, so on average one meal in four is followed by a burp, once the
    // eating clip's length has passed.
    if (bw::Random::Range(0, 4) == 0) StartRoutine(BurpWait(static_cast<float>((*clip)->Length())));
}

bw::Routine SoundController::BurpWait(float length) {
    co_await bw::Wait::Seconds(length);
    bw::SoundPlayer& player = Player();
    player.SetVolume(0.2f);
    if (const std::shared_ptr<bw::SoundClip>* clip = RandomClip(burp); clip && *clip)
        player.PlayOneShot(*clip);
}

void SoundController::PlayFart() {
    bw::SoundPlayer& player = Player();
    player.SetVolume(1.0f);
    player.SetPitch(bw::Random::Range(0.9f, 1.1f));
    if (const std::shared_ptr<bw::SoundClip>* clip = RandomClip(fart); clip && *clip)
        player.PlayOneShot(*clip);
}

void SoundController::PlaySound(Sound sound, float volume) {
    bw::SoundPlayer& player = Player();
    player.SetVolume(volume);
    const auto index = static_cast<std::size_t>(sound);
    // An index past the list or an unset slot plays nothing, though the volume has already
    // changed.
    if (index < sounds.size() && sounds[index]) player.PlayOneShot(sounds[index]);
}

void SoundController::StopSound() {
    Player().Stop();
}

void SoundController::Fields(bw::FieldVisitor& v) {
    v("sounds", sounds);
    v("burp", burp);
    v("eat", eat);
    v("fart", fart);
}

void SoundController::Operations(bw::OperationVisitor& v) {
    v("PlayEat", [this] { PlayEat(); });
    v("PlayFart", [this] { PlayFart(); });
    v("StopSound", [this] { StopSound(); });
}
