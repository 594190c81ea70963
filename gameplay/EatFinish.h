#pragma once
// The finish: a special food only the player can take. Taking it wins the level.

#include <memory>
#include "gameplay/SoundController.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Template.h"

class EatFinish : public bw::Behaviour {
    BW_COMPONENT(EatFinish)
  public:
    static const int Finish;

    // Editor-set: the effect shown where the finish was taken.
    std::shared_ptr<bw::Template> particle;

    void DestroyGo();

    bool Taken() const { return _taken; }

    void Fields(bw::FieldVisitor& v) override { v("particle", particle); }
    void OnStart() override;
    void OnTriggerEnter(bw::Collider& other) override;

  private:
    bw::Ref<SoundController> _soundController;
    bool _taken = false;
};
