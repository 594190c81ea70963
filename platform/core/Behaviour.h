#pragma once
// A component of the game's own logic. On top of the lifecycle hooks of Component it runs
// timed routines and delayed calls by operation name:
//
//     class Spinner : public bw::Behaviour {
//         BW_COMPONENT(Spinner)
//         float speed = 90;                                  // editor-set
//         void Fields(bw::FieldVisitor& v) override { v("speed", speed); }
//         void OnFrame() override { Node().Rotate({0, speed * bw::Time::DeltaTime(), 0}); }
//     };
//
// Routines and delayed calls stop when the behaviour is disabled, its object is switched off
// or it is destroyed.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace bw {

class Behaviour : public Component {
  public:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other) {}
    ~Behaviour() override;

    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Calls the operation `name` (see Operations) after `delay` seconds.
    void Invoke(const std::string& name, float delay);
    // Calls it after `delay` seconds and then every `period` seconds.
    void InvokeRepeating(const std::string& name, float delay, float period);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

  protected:
    void OnStopped() override;
};

}  // namespace bw
