#pragma once
// A food object: a character that touches it gains 30 fat; the player hears it.

#include <memory>
#include "gameplay/SoundController.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Template.h"

namespace Runtime {

class Eat : public bw::Behaviour {
    BW_COMPONENT(Eat)
  public:
    static constexpr float EffectSeconds = 1.0f;

    // Editor-set: the effect shown where the food was eaten.
    std::shared_ptr<bw::Template> particle;

    // Shows the effect for a second and removes the food at the end of the frame.
    void DestroyGo();

    void Fields(bw::FieldVisitor& v) override { v("particle", particle); }
    // Joins and leaves the scene's FoodIndex.
    void OnCreated() override;
    void OnDestroyed() override;
    void OnStart() override;
    void OnTriggerEnter(bw::Collider& other) override;

  private:
    bw::Ref<SoundController> _soundController;
};

}  // namespace Runtime
