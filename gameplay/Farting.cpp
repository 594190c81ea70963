/*
 * Switches a character between running and flying according to the ground ahead, and spends its
 * fat in flight. OnStart collects the components and starts GroundCheck, which calls TakeOff and
 * Land as the ground changes. When Fat reports an empty gauge, FartingEnd hands the character over
 * to the fall in CharacterMove. The flag _isJump holds the current state, and the choice of effect
 * is kept in the settings store.
 */
#include "gameplay/Farting.h"

#include "gameplay/CharacterMove.h"
#include "gameplay/Fat.h"
#include "gameplay/SoundController.h"
#include "gameplay/StepSound.h"
#include "gameplay/SwipeControl.h"
#include "platform/core/Scene.h"
#include "platform/physics/Physics.h"
#include "platform/storage/SettingsStore.h"

namespace Runtime {

const int Farting::Jump = bw::AnimationController::Hash("Jump");
const int Farting::JumpEnd = bw::AnimationController::Hash("JumpEnd");

namespace {

const int Fall = bw::AnimationController::Hash("Fall");

void SwitchEffect(const bw::Ref<bw::SceneObject>& effect, bool on) {
    if (bw::SceneObject* object = effect.Get()) object->SetActive(on);
}

}  // namespace

void Farting::Fields(bw::FieldVisitor& v) {
    v("_particleSystemGo", _particleSystemGo);
    v("progressBar", progressBar);
    v("isPlayer", isPlayer);
}

void Farting::Operations(bw::OperationVisitor& v) {
    v("SetEat", [this] { SetEat(); });
    v("FartingEnd", [this] { FartingEnd(); });
    v("ChangeParticle", [this] { ChangeParticle(); });
}

// Stored choices are found under this key, so changing the prefix's spelling or renaming the
// parent loses them and the character starts from effect 0. Characters whose parents share a name
// share one choice.
std::string Farting::ParticleKey() const {
    const bw::SceneObject* parent = Owner().Parent();
    return std::string(ParticlePropertiesName) + (parent ? parent->Name() : std::string());
}

int Farting::ParticleNumber() const {
    return bw::SettingsStore::Active().GetInt(ParticleKey(), 0);
}

void Farting::SetParticleNumber(int number) {
    bw::SettingsStore::Active().SetInt(ParticleKey(), number);
}

// GroundCheck and SetEat use _fat without a check, so the object needs a Fat beside this
// behaviour; FartingEnd needs a CharacterMove in the same way.
void Farting::OnStart() {
    _soundController = SoundController::Init;
    _characterMove = GetComponent<CharacterMove>();
    // A stored choice beyond this character's effects (from a richer build) falls back to the first.
    const int chosen = ParticleNumber();
    const bool valid = chosen >= 0 && chosen < static_cast<int>(_particleSystemGo.size());
    if (!_particleSystemGo.empty())
        _particleSystem = _particleSystemGo[valid ? static_cast<std::size_t>(chosen) : 0];
    _fat = GetComponent<Fat>();
    _animator = Owner().GetComponentInChildren<bw::AnimationController>();
    StartRoutine(GroundCheck());
    if (Fat* fat = _fat.Get()) fat->OnOutOfFat.Subscribe(Life().Guard(*this, &Farting::FartingEnd));
    StepSound::Init->StartStep();
    SwipeControl::Init->ChangeParticles.Subscribe(Life().Guard(*this, &Farting::ChangeParticle));
}

bw::Routine Farting::GroundCheck() {
    while (true) {
        // The state before the ray is cast, kept so that the burn below can tell a flight already
        // under way from one that begins in this check.
        const bool flying = _isJump;
        if (flying) {
            if (isPlayer) StepSound::Init->Player().Stop();
        } else if (isPlayer) {
            StepSound::Init->StartStep();
        }

        const bw::SceneNode& node = Node();
        const bw::Vec3 origin = node.Position() + LookAhead * node.Forward();
        // When the ray hits nothing, the state stays as it was: a runner keeps running, and a
        // flyer keeps flying and burning.
        if (const auto hit = bw::Physics::Raycast(*GetScene(), origin, bw::Vectors::Down,
                                                  bw::Physics::Infinity, bw::Physics::DefaultRaycastLayers)) {
            if (hit->Object().CompareTag(RoadTag)) {
                if (_isJump) Land();
            } else if (!_isJump) {
                TakeOff();
            }
        }
        // A flight burns on every check after its take-off, but not on the check that lands
        // it: by then the body is over the road already, and a character dropped there would
        // stand on the road for good, its push stopped, neither finishing nor drowning.
        if (flying && _isJump) _fat->SetFat(BurnPerCheck);
        // Meals reach the bar here too, since SetEat changes only the gauge.
        if (ProgressBar* bar = progressBar.Get()) bar->SetProgress(_fat->CurrentFat());
        co_await bw::Wait::Seconds(CheckSeconds);
    }
}

void Farting::TakeOff() {
    if (bw::AnimationController* animator = _animator.Get()) animator->SetTrigger(Jump);
    _isJump = true;
    if (isPlayer) _soundController->PlayFart();
    SwitchEffect(_particleSystem, true);
    // Raised last, so observers already find IsJump true and the effect on.
    TookOff.Invoke();
}

void Farting::Land() {
    _isJump = false;
    if (bw::AnimationController* animator = _animator.Get()) animator->SetTrigger(JumpEnd);
    SwitchEffect(_particleSystem, false);
    // The characters share one SoundController, so a bot's landing must not cut off the player's
    // sound.
    if (isPlayer) StopMainSound();
    Landed.Invoke();
}

void Farting::StopMainSound() {
    if (SoundController* sounds = _soundController.Get()) sounds->Player().Stop();
}

void Farting::SetEat() {
    _fat->SetFat(MealFat);
    Ate.Invoke();
}

void Farting::FartingEnd() {
    if (isPlayer) StopMainSound();
    _characterMove->StartFall();
    SwitchEffect(_particleSystem, false);
    if (bw::AnimationController* animator = _animator.Get()) animator->SetTrigger(Fall);
}

// With three effects, the stored number goes 0, 1, 2 and back to 0.
void Farting::ChangeParticle() {
    const int next =
        ParticleNumber() + 1 < static_cast<int>(_particleSystemGo.size()) ? ParticleNumber() + 1 : 0;
    SetParticleNumber(next);
    SetParticle(ParticleNumber());
}

// A number outside the list keeps the current effect chosen but still switches all of them off.
void Farting::SetParticle(int number) {
    for (std::size_t i = 0; i < _particleSystemGo.size(); ++i) {
        if (static_cast<int>(i) == number) _particleSystem = _particleSystemGo[i];
        SwitchEffect(_particleSystemGo[i], false);
    }
}

}  // namespace Runtime
