/*
 * Measures positions as distances along a chain of waypoints and turns distances back into points.
 * The constructor sums the lengths once into _starts, which Nearest and At then walk piece by
 * piece. OfScene builds the chain from the scene and projects the finish onto it, so the scene's
 * path has to be in place before the call.
 */
#include "app/race/CoursePath.h"

#include <algorithm>
#include <limits>

#include "app/race/RaceDesign.h"
#include "gameplay/EatFinish.h"
#include "gameplay/Path.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"

namespace app {
namespace {

// How far behind and ahead of a runner's last distance its next one is looked for.
constexpr float SearchBehind = 50.0f;
// For a last distance of 200, the pieces touching the stretch from 150 to 600 are searched.
constexpr float SearchAhead = 400.0f;

}  // namespace

// _starts[i] is the distance at waypoint i and does not decrease: points (0, 0, 0), (0, 0, 30) and
// (40, 0, 30) give 0, 30 and 70, with 70 as the length.
CoursePath::CoursePath(std::vector<bw::Vec3> points) : _points(std::move(points)) {
    float length = 0.0f;
    for (std::size_t i = 0; i < _points.size(); ++i) {
        if (i > 0) length += glm::length(_points[i] - _points[i - 1]);
        _starts.push_back(length);
    }
    _length = length;
    _finish = length;
}

CoursePath CoursePath::OfScene(const bw::Scene& scene) {
    std::vector<bw::Vec3> points;
    if (const Runtime::Path* path = Runtime::Path::Init.Get()) {
        for (const auto& point : path->GetPoints()) {
            if (const bw::SceneObject* p = point.Get()) points.push_back(p->Node().Position());
        }
    }
    CoursePath course(std::move(points));
    if (course.Empty()) return course;
    if (const EatFinish* finish = scene.FindObjectOf<EatFinish>()) {
        // The line is taken as soon as a runner's body touches its trigger.
        float reach = RaceDesign::CharacterRadius;
        if (const auto* box = finish->GetComponent<bw::BoxCollider>())
            reach += 0.5f * box->Size().z * finish->Node().LossyScale().z;
        // With the finish at 500, a box 2 deep scaled by 3 and a radius of 1, the line is taken at
        // 500 - (1 + 3) = 496.
        course._finish = std::clamp(course.Along(finish->Node().Position()) - reach, 0.0f, course._length);
    }
    return course;
}

// Projects the position onto the pieces that overlap the window and keeps the closest; of equally
// near ones the first wins. With no piece to measure it returns `from`.
float CoursePath::Nearest(bw::Vec3 position, float from, float to) const {
    float bestDistance = std::numeric_limits<float>::max();
    float along = from;
    const bw::Vec2 at{position.x, position.z};
    for (std::size_t i = 1; i < _points.size(); ++i) {
        if (_starts[i] < from) continue;
        if (_starts[i - 1] > to) break;
        const bw::Vec2 a{_points[i - 1].x, _points[i - 1].z}, b{_points[i].x, _points[i].z};
        const bw::Vec2 ab = b - a;
        const float lengthSquared = glm::dot(ab, ab);
        const float t = lengthSquared > 0 ? std::clamp(glm::dot(at - a, ab) / lengthSquared, 0.0f, 1.0f) : 0;
        const float distance = glm::length(at - (a + t * ab));
        if (distance < bestDistance) {
            bestDistance = distance;
            along = _starts[i - 1] + t * std::sqrt(lengthSquared);
        }
    }
    return along;
}

// Needs a path that is not Empty: with no piece to measure, the result is the lowest float there
// is.
float CoursePath::Along(bw::Vec3 position) const {
    return Nearest(position, std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max());
}

float CoursePath::Along(bw::Vec3 position, float near) const {
    return Nearest(position, near - SearchBehind, near + SearchAhead);
}

// With waypoints at 0, 30 and 70, a distance of 50 falls in the second piece at t = (50 - 30) / 40
// = 0.5, its middle.
bw::Vec3 CoursePath::At(float distance) const {
    if (_points.empty()) return {0, 0, 0};
    for (std::size_t i = 1; i < _points.size(); ++i) {
        if (distance > _starts[i]) continue;
        const float piece = _starts[i] - _starts[i - 1];
        const float t = piece > 0 ? std::clamp((distance - _starts[i - 1]) / piece, 0.0f, 1.0f) : 0.0f;
        return glm::mix(_points[i - 1], _points[i], t);
    }
    return _points.back();
}

}  // namespace app
