#pragma once
// A water volume. The player falling in ends the race (OnPlayerDie and the splash sound);
// anything else that falls in is removed a second later. Every fall in makes a splash.

#include <memory>
#include "gameplay/SoundController.h"

#include "platform/core/Behaviour.h"
#include "platform/core/SceneEvent.h"
#include "platform/core/Template.h"

class Water : public bw::Behaviour {
    BW_COMPONENT(Water)
  public:
    static constexpr const char* PlayerName = "Player";
    static constexpr float SplashSeconds = 3.0f;
    static constexpr float RemoveSeconds = 1.0f;

    // Editor-set.
    bw::SceneEvent<> OnPlayerDie;
    std::shared_ptr<bw::Template> splash;

    void Fields(bw::FieldVisitor& v) override;
    void OnCreated() override;
    void OnTriggerEnter(bw::Collider& other) override;

  private:
    bw::Ref<SoundController> _soundController;
};
