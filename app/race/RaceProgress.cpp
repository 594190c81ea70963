/*
 * Measures progress by projecting the player onto the path. OnStart copies the waypoints and their
 * distances along the path; OnFrame looks for the nearest point and keeps the furthest distance
 * reached.
 */
#include "app/race/RaceProgress.h"

#include <algorithm>

#include "gameplay/Path.h"

namespace app {

void RaceProgress::OnStart() {
    _points.clear();
    _starts.clear();
    if (Runtime::Path* path = Runtime::Path::Init.Get()) {
        for (const auto& point : path->GetPoints()) {
            // Positions are copied once, so waypoints that move later are not followed.
            if (const bw::SceneObject* p = point.Get()) _points.push_back(p->Node().Position());
        }
    }
    float length = 0.0f;
    // Waypoints at 0, 30 and 70 on a straight line give starts of 0, 30 and 70.
    for (std::size_t i = 0; i < _points.size(); ++i) {
        if (i > 0) length += glm::length(_points[i] - _points[i - 1]);
        _starts.push_back(length);
    }
    _length = length;
}

float RaceProgress::Along(bw::Vec3 position) const {
    float bestDistance = -1.0f;
    // Stays at the best distance if no piece is searched.
    float along = _best;
    for (std::size_t i = 1; i < _points.size(); ++i) {
        // Only pieces not far behind the ground already won count, so a crossing course does
        // not jump ahead.
        if (_starts[i] < _best - 50.0f) continue;
        // Starts never decrease, so no later piece can qualify.
        if (_starts[i - 1] > _best + 400.0f) break;
        const bw::Vec3 a = _points[i - 1], b = _points[i];
        const bw::Vec3 ab = b - a;
        const float lengthSquared = glm::dot(ab, ab);
        // Two waypoints in the same place would otherwise divide by zero.
        const float t =
            lengthSquared > 0 ? std::clamp(glm::dot(position - a, ab) / lengthSquared, 0.0f, 1.0f) : 0;
        const float distance = glm::length(position - (a + t * ab));
        if (bestDistance < 0 || distance < bestDistance) {
            bestDistance = distance;
            along = _starts[i - 1] + t * std::sqrt(lengthSquared);
        }
    }
    return along;
}

void RaceProgress::OnFrame() {
    const bw::SceneObject* followed = player.Get();
    if (!followed || _length <= 0.0f) return;
    _best = std::max(_best, Along(followed->Node().Position()));
    _progress = std::clamp(_best / _length, 0.0f, 1.0f);
}

}  // namespace app
