#pragma once
// Steers the player like a bot steers itself (towards the path's waypoints, taking the next
// one within 60 units) but through the real input: it presses on the screen, which starts
// the race, and drags sideways as a finger would, so the player's turns come from the input
// surface and the player controller. Call Update before every frame.

#include <cstddef>

#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"

namespace bw {
class InputQueue;
class Scene;
}  // namespace bw

namespace app {

class Autopilot {
  public:
    // Degrees the autopilot turns at most in one frame.
    static constexpr float MostTurnPerFrame = 3.0f;
    // Waypoints are taken within this distance, as bots take them.
    static constexpr float SwitchDistance = 60.0f;
    // The pointer lifts and presses again in the middle before it leaves this margin.
    static constexpr float ScreenMargin = 120.0f;

    Autopilot(bw::Scene& scene, bw::InputQueue& input);

    void Update();
    int Waypoint() const { return _waypoint; }
    bool Pressed() const { return _pressed; }

  private:
    void Press();
    void Release();

    bw::Scene& _scene;
    bw::InputQueue& _input;
    bw::Ref<bw::SceneObject> _player;
    int _waypoint = 0;
    bool _pressed = false;
    bool _done = false;
    bw::Vec2 _pointer{0, 0};
};

}  // namespace app
