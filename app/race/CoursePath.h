#pragma once
// Distances along a course's path (the line through its waypoints): how far along it a point
// of the course lies, and where the finish is taken. Shared by the player's progress and the
// places of the race.

#include <vector>

#include "platform/core/Math.h"

namespace bw {
class Scene;
}

namespace app {

class CoursePath {
  public:
    CoursePath() = default;
    explicit CoursePath(std::vector<bw::Vec3> points);
    // The scene's path (Path.Init) and its finish; empty when the scene has no path yet.
    static CoursePath OfScene(const bw::Scene& scene);

    bool Empty() const { return _points.size() < 2; }
    float Length() const { return _length; }
    // World units along the path where a runner takes the finish (its collider touches the
    // finish line's); the path's length when the course has no finish.
    float FinishDistance() const { return _finish; }

    // Distance along the path of the point on it nearest to `position` (seen from above).
    // With `near` (a distance along the path) only the stretch from a little behind it to a
    // few hundred units ahead counts, so a course that passes by itself does not jump.
    float Along(bw::Vec3 position) const;
    float Along(bw::Vec3 position, float near) const;
    // The point of the path `distance` units along it (its ends beyond them).
    bw::Vec3 At(float distance) const;

  private:
    float Nearest(bw::Vec3 position, float from, float to) const;

    std::vector<bw::Vec3> _points;
    std::vector<float> _starts;
    float _length = 0.0f;
    float _finish = 0.0f;
};

}  // namespace app
