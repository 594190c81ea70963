#pragma once
// The autopilot's eyes on the screens around the race (--autoplay): like a player keen to race
// on, it taps the way forward (accept, collect, open, pick up, no thanks, close, play) and
// nothing else, and only what is really on screen: an element a finger can reach (Reach.h),
// once it has stood there a moment. Taps go through the real pointer input. It watches an
// advert to its end. Call Update before every frame the race is not on.

#include <string>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace bw {
class InputQueue;
class Scene;
}  // namespace bw

namespace app {

class ScreenPilot {
  public:
    // Seconds an element stands on screen before the pilot taps it, and between two taps.
    static constexpr double LookSeconds = 0.8;
    static constexpr double AfterTapSeconds = 0.5;

    ScreenPilot(bw::Scene& scene, bw::InputQueue& input);

    void Update();
    // The element tapped last, by path ("" before the first tap).
    const std::string& LastTap() const { return _lastTap; }

  private:
    bw::Scene& _scene;
    bw::InputQueue& _input;
    bw::Ref<bw::SceneObject> _looking;
    double _lookingSince = 0;
    double _lastTapAt = -1e9;
    std::string _lastTap;
};

}  // namespace app
