#pragma once
// Runs a character on road and flies it on fart propulsion over everything else. Every 0.1
// seconds it looks at the ground 3 units ahead: over road it runs (footsteps for the player),
// elsewhere it takes off, shows its fart effect and burns 4 fat per check. Out of fat, the
// character drops.

#include <string>
#include <vector>
#include "gameplay/CharacterMove.h"
#include "gameplay/Fat.h"
#include "gameplay/SoundController.h"

#include "gameplay/ProgressBar.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/SceneObject.h"

namespace Runtime {

class Farting : public bw::Behaviour {
    BW_COMPONENT(Farting)
  public:
    static constexpr const char* ParticlePropertiesName = "ParticleNumer";
    static constexpr const char* RoadTag = "Road";
    static constexpr float LookAhead = 3.0f;
    static constexpr float CheckSeconds = 0.1f;
    static constexpr int BurnPerCheck = -4;
    static constexpr int MealFat = 30;
    static const int Jump;
    static const int JumpEnd;

    // Editor-set: the fart effects to choose from, the gauge sprite (may be empty) and whether
    // this is the player, whom alone the sounds follow.
    std::vector<bw::Ref<bw::SceneObject>> _particleSystemGo;
    bw::Ref<ProgressBar> progressBar;
    bool isPlayer = false;

    // Observers of the character's flight and meals (the race report follows them).
    bw::Event<> TookOff;
    bw::Event<> Landed;
    bw::Event<> Ate;

    // The chosen effect, stored under "ParticleNumer" + the name of this node's parent.
    int ParticleNumber() const;
    void SetParticleNumber(int number);

    bool IsJump() const { return _isJump; }
    bw::SceneObject* CurrentParticleSystem() const { return _particleSystem.Get(); }

    // A meal: the gauge gains 30.
    void SetEat();
    // Out of fat: the character drops.
    void FartingEnd();
    // The next effect, stored; every effect is switched off until the next take-off.
    void ChangeParticle();
    void SetParticle(int number);

    void Fields(bw::FieldVisitor& v) override;
    void Operations(bw::OperationVisitor& v) override;
    void OnStart() override;

  private:
    bw::Routine GroundCheck();
    void TakeOff();
    void Land();
    std::string ParticleKey() const;
    void StopMainSound();

    bw::Ref<bw::SceneObject> _particleSystem;
    bw::Ref<SoundController> _soundController;
    bw::Ref<CharacterMove> _characterMove;
    bw::Ref<Fat> _fat;
    bw::Ref<bw::AnimationController> _animator;
    bool _isJump = false;
};

}  // namespace Runtime
