#pragma once
// Steers the player like a bot steers itself (towards the path's waypoints, taking the next
// one within 60 units) but through the real input: it presses on the screen, which starts
// the race, and drags sideways as a finger would, so the player's turns come from the input
// surface and the player controller. Unlike a bot it needs its fat, so on the way it turns
// for food that lies a little off its line ahead, as a player would. Call Update before
// every frame.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"

namespace bw {
class InputQueue;
class Scene;
}  // namespace bw

namespace Runtime {
class Eat;
}

namespace app {

class Autopilot {
  public:
    // Degrees the autopilot turns at most in one frame.
    static constexpr float MostTurnPerFrame = 3.0f;
    // Waypoints are taken within this distance, as bots take them.
    static constexpr float SwitchDistance = 60.0f;
    // The pointer lifts and presses again in the middle before it leaves this margin.
    static constexpr float ScreenMargin = 120.0f;
    // Food is sought this far ahead, at most this many degrees off the way to the waypoint.
    static constexpr float FoodReach = 70.0f;
    static constexpr float FoodAngle = 30.0f;

    Autopilot(bw::Scene& scene, bw::InputQueue& input);

    void Update();
    // Takes over again after someone else steered for a while: aims at the next waypoint ahead
    // of where the player is now.
    void Resume();
    int Waypoint() const { return _waypoint; }
    bool Pressed() const { return _pressed; }

  private:
    void Press();
    void Release();
    // The heading to steer for: the nearest food within reach near the way to `waypoint`, or
    // the waypoint itself.
    bw::Vec3 Target(bw::Vec3 at, bw::Vec3 waypoint);

    bw::Scene& _scene;
    bw::InputQueue& _input;
    bw::Ref<bw::SceneObject> _player;
    int _waypoint = 0;
    bool _pressed = false;
    bool _done = false;
    bw::Vec2 _pointer{0, 0};
    // The course's food, looked up again now and then (eaten food is gone from the scene),
    // from the scene's FoodIndex, with where each piece was when its node last changed.
    struct FoodSeen {
        bw::Ref<bw::SceneObject> food;
        // The object and its node, read only while `food` holds it (and fetched ahead).
        const bw::SceneObject* object;
        const bw::SceneNode* node;
        bw::Vec3 position;
        std::uint32_t version;
    };
    std::vector<FoodSeen> _food;
    std::vector<Runtime::Eat*> _eats;
    int _framesToFoodLookup = 0;
};

}  // namespace app
