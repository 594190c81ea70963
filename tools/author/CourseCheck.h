#pragma once
// Checks a course the way a race would meet it: the road is tagged and solid, no two road
// tops overlap in one plane (they would flicker), the water volumes are triggers, the waypoints run in order
// from the start to past the finish, no food sits inside water, and a rider who follows the path at the
// player's speed, eating what lies on its way, reaches the finish (on road, or flying within what its fat
// carries) while one who eats nothing cannot. The rider steers as the bots and the autopilot do, and its
// ground check casts the race's own ray into the course's real colliders.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Template.h"
#include "platform/storage/ObjectTreeJson.h"

namespace author {

struct CourseCheckReport {
    std::string course;
    std::vector<std::string> problems;
    int anchors = 0;
    int roadPieces = 0;
    int waterVolumes = 0;
    int food = 0;
    float pathLength = 0.0f;
    // The ride of a rider who eats what it passes.
    int flights = 0;
    float longestFlight = 0.0f;
    int lowestFat = 0;
    int eaten = 0;

    bool Passed() const { return problems.empty(); }
    // One line: "ok" with the figures, or the number of problems.
    std::string Summary() const;
};

// `speed` is the rider's speed in world units per second.
CourseCheckReport CheckCourse(const bw::Template& course, float speed);
// Loads the file first; a file that cannot be read is one problem.
CourseCheckReport CheckCourseFile(const std::filesystem::path& file,
                                  const bw::ObjectTreeJson::Context& context, float speed);

}  // namespace author
