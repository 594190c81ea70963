#include "app/harness/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/race/RaceDesign.h"
#include "gameplay/Eat.h"
#include "gameplay/FoodIndex.h"
#include "gameplay/Path.h"
#include "gameplay/PlayerController.h"
#include "platform/core/Scene.h"
#include "platform/physics/Body.h"
#include "platform/ui/InputQueue.h"
#include "platform/ui/Screen.h"

namespace app {
namespace {

// How far ahead of the food walk its objects are fetched.
constexpr std::size_t FoodAhead = 8;

// Degrees from +z towards +x, with height ignored: (0, 0, 1) gives 0 and (1, 0, 0) gives 90.
float Heading(bw::Vec3 direction) {
    return glm::degrees(std::atan2(direction.x, direction.z));
}

}  // namespace

Autopilot::Autopilot(bw::Scene& scene, bw::InputQueue& input) : _scene(scene), _input(input) {
    _player = scene.Find(RaceDesign::PlayerName);
}

void Autopilot::Press() {
    _pointer = bw::Screen::Size() * 0.5f;
    _input.PointerDown(_pointer);
    _pressed = true;
}

void Autopilot::Release() {
    _input.PointerUp(_pointer);
    _pressed = false;
}

bw::Vec3 Autopilot::Target(bw::Vec3 at, bw::Vec3 waypoint) {
    if (_framesToFoodLookup-- <= 0) {
        _framesToFoodLookup = 30;
        _food.clear();
        // What a walk of the scene would find, from the index food keeps of itself.
        _scene.System<Runtime::FoodIndex>().Snapshot(_eats);
        for (const Runtime::Eat* food : _eats) {
            const bw::SceneNode& node = food->Node();
            _food.push_back({bw::Ref<bw::SceneObject>(food->Owner()), &food->Owner(), &node, node.Position(),
                             node.WorldVersion()});
        }
    }
    const bw::Vec3 way{waypoint.x - at.x, 0.0f, waypoint.z - at.z};
    const float wayLength = glm::length(way);
    if (wayLength < 1e-3f) return waypoint;
    const float cosLimit = std::cos(glm::radians(FoodAngle));
    bw::Vec3 best = waypoint;
    float bestDistance = FoodReach;
    for (std::size_t i = 0; i < _food.size(); ++i) {
        // The food lies all over memory: what the check reads is asked for a few pieces
        // ahead (only asked: a piece eaten since is never read through these addresses).
        if (i + FoodAhead < _food.size()) {
            __builtin_prefetch(_food[i + FoodAhead].object);
            __builtin_prefetch(_food[i + FoodAhead].node);
        }
        FoodSeen& seen = _food[i];
        const bw::SceneObject* food = seen.food.Get();
        if (!food || !food->ActiveInHierarchy()) continue;
        // Food stands still: its position is read again only once its node says it moved.
        if (seen.node->WorldVersion() != seen.version) {
            seen.position = seen.node->Position();
            seen.version = seen.node->WorldVersion();
        }
        const bw::Vec3 p = seen.position;
        const bw::Vec3 d{p.x - at.x, 0.0f, p.z - at.z};
        // Food a whole reach off on either axis is no nearer than the best so far (the length
        // is at least each side), so its length is not worked out.
        if (std::abs(d.x) >= bestDistance || std::abs(d.z) >= bestDistance) continue;
        const float distance = glm::length(d);
        if (distance < 1.0f || distance >= bestDistance) continue;
        if (glm::dot(d, way) / (distance * wayLength) < cosLimit) continue;
        best = p;
        bestDistance = distance;
    }
    return best;
}

void Autopilot::Resume() {
    bw::SceneObject* player = _player.Get();
    const Runtime::Path* path = Runtime::Path::Init.Get();
    if (!player || !path) return;
    const auto& points = path->Points();
    const bw::Vec3 at = player->Node().Position();
    const bw::Vec3 forward = player->Node().Forward();
    float nearest = std::numeric_limits<float>::max();
    int best = _waypoint;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const bw::SceneObject* point = points[i].Get();
        if (!point) continue;
        const bw::Vec3 d = point->Node().Position() - at;
        const float distance = std::sqrt(d.x * d.x + d.z * d.z);
        if (distance < nearest) {
            nearest = distance;
            best = static_cast<int>(i);
        }
    }
    // The nearest one lies behind: the next one is ahead.
    if (best >= 0 && static_cast<std::size_t>(best) < points.size() &&
        points[static_cast<std::size_t>(best)]) {
        const bw::Vec3 d = points[static_cast<std::size_t>(best)]->Node().Position() - at;
        if (d.x * forward.x + d.z * forward.z < 0) ++best;
    }
    _waypoint = std::max(_waypoint, best);
    if (_pressed) Release();
}

void Autopilot::Update() {
    if (_done) return;
    bw::SceneObject* player = _player.Get();
    const auto* body = player ? player->GetComponent<bw::Body>() : nullptr;
    // Nothing left to steer: the player is gone, dropped (its constraints cleared) or through
    // the finish (kinematic).
    if (!player || !body || body->IsKinematic() || body->Constraints() == bw::BodyConstraints::None) {
        if (_pressed) Release();
        _done = true;
        return;
    }
    if (!_pressed) {
        Press();
        return;
    }

    const Runtime::Path* path = Runtime::Path::Init.Get();
    const auto* controller = player->GetComponent<Runtime::PlayerController>();
    if (!path || !controller || controller->speedRotation == 0.0f) return;
    const auto& points = path->Points();
    const bw::Vec3 at = player->Node().Position();
    auto flatDistance = [&](const bw::SceneObject& point) {
        const bw::Vec3 d = point.Node().Position() - at;
        return std::sqrt(d.x * d.x + d.z * d.z);
    };
    while (_waypoint < static_cast<int>(points.size())) {
        const bw::SceneObject* point = points[static_cast<std::size_t>(_waypoint)].Get();
        // Missing points are skipped like reached ones, so the point used after the loop exists.
        if (point && flatDistance(*point) >= SwitchDistance) break;
        ++_waypoint;
    }
    if (_waypoint >= static_cast<int>(points.size())) return;

    const bw::Vec3 toward = Target(at, points[static_cast<std::size_t>(_waypoint)]->Node().Position()) - at;
    // The remainder picks the shorter way round: from heading 170 to -170 the difference is -340,
    // which becomes a turn of 20.
    const float turn = std::remainder(Heading(toward) - Heading(player->Node().Forward()), 360.0f);
    const float step = std::clamp(turn, -MostTurnPerFrame, MostTurnPerFrame);
    // speedRotation serves as degrees per pixel: at 0.1, a step of 3 degrees takes 30 pixels.
    const float pixels = step / controller->speedRotation;
    if (std::abs(pixels) < 0.01f) return;

    const float width = bw::Screen::Size().x;
    if (_pointer.x + pixels < ScreenMargin || _pointer.x + pixels > width - ScreenMargin) {
        // The finger has reached the edge of the screen: lift it and put it down again.
        Release();
        return;
    }
    _pointer.x += pixels;
    _input.PointerMove(_pointer);
}

}  // namespace app
