#pragma once
// Spawns an effect at its position, again and again, each copy living for a while.

#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Template.h"

class ObjectInstance : public bw::Behaviour {
    BW_COMPONENT(ObjectInstance)
  public:
    // Editor-set.
    std::shared_ptr<bw::Template> instance;
    bool Repeating = true;
    float RepeatTime = 2.0f;
    float StartTime = 0.0f;
    float DestroyTimeDelay = 2.0f;

    void RepeatInstance();

    void Fields(bw::FieldVisitor& v) override;
    void Operations(bw::OperationVisitor& v) override;
    void OnStart() override;
};
