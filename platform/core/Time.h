#pragma once
// Game time of the running engine (each platform context keeps its own). Inside a physics
// step, Now() is the step's time and DeltaTime() the fixed step.

#include <cstdint>

namespace bw {

class Time {
  public:
    static constexpr float FixedDelta() { return 0.02f; }
    // Scaled seconds since the engine started.
    static double Now();
    // Scaled length of the current frame (the fixed step inside a physics step).
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static double UnscaledNow();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static std::uint64_t FrameCount();
    static bool InPhysicsStep();

  private:
    friend class Engine;
    struct State {
        double now = 0;
        double fixedNow = 0;
        double unscaledNow = 0;
        float delta = 0;
        float unscaledDelta = 0;
        float scale = 1;
        std::uint64_t frame = 0;
        bool inPhysics = false;
    };
    static State& Current();
};

}  // namespace bw
