/*
 * Turns a course template into a report by building it in a scene of its own, reading from the
 * live objects the parts a race depends on, and simulating riders over them. CheckCourse runs the
 * stages in order: the survey fills the counts and a CourseParts, the checks on overlaps, parts
 * and waypoints read those, and the rides come last because they need a finish box and two
 * waypoints. The stages share one `problem` callback that appends to the report, so a problem in
 * one does not stop the next. CourseParts points into the scene, so it is usable only until that
 * scene is reset.
 */
#include "tools/author/CourseCheck.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>

#include "app/harness/Autopilot.h"
#include "app/race/FoodFactory.h"
#include "app/race/RaceAssets.h"
#include "app/race/RaceDesign.h"
#include "art/race/CourseArt.h"
#include "gameplay/Eat.h"
#include "gameplay/EatFinish.h"
#include "gameplay/Farting.h"
#include "gameplay/Fat.h"
#include "gameplay/Path.h"
#include "gameplay/Water.h"
#include "platform/core/Layers.h"
#include "platform/core/Scene.h"
#include "platform/curves/BezierCurve.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace author {
namespace {

// Limits on the distance between neighbouring waypoints. CourseGeometry places them up to 250
// apart, so the upper limit must not drop below its AnchorSpacing. The message in CheckWaypoints
// spells both numbers out and has to change with them.
constexpr float ShortestSpacing = 100.0f;
constexpr float LongestSpacing = 250.0f;
// Degrees between the edges on either side of a waypoint. CourseGeometry aims for 20 or less, but
// a short segment has little room: 200 units turning 60 degrees becomes two edges with a single 60
// degree corner, which is over this limit.
constexpr float SharpestTurn = 45.0f;

std::string At(float distance) {
    std::ostringstream s;
    s << static_cast<int>(std::lround(distance)) << " units along the path";
    return s.str();
}

// The root and its descendants, level by level. The list is also the queue: it grows while the
// loop reads it, hence the index, as an iterator would not survive a push_back that reallocates.
std::vector<bw::SceneObject*> All(bw::SceneObject& root) {
    std::vector<bw::SceneObject*> objects{&root};
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const bw::SceneNode& node = objects[i]->Node();
        for (std::size_t c = 0; c < node.ChildCount(); ++c)
            objects.push_back(&node.Child(c).Owner());
    }
    return objects;
}

// One matching material is enough, and empty slots are passed over.
bool DrawnWith(const bw::SceneObject& object, const char* material) {
    const auto* renderer = object.GetComponent<bw::MeshRenderer>();
    if (!renderer) return false;
    for (const auto& m : renderer->materials) {
        if (m && m->Name() == material) return true;
    }
    return false;
}

// Compares in the box's own space, so a turned box needs no special case. A point exactly on a
// face counts as inside.
bool Inside(const bw::BoxCollider& box, bw::Vec3 world) {
    const bw::Vec3 local = box.Node().InverseTransformPoint(world) - box.Center();
    const bw::Vec3 half = 0.5f * box.Size();
    return std::abs(local.x) <= half.x && std::abs(local.y) <= half.y && std::abs(local.z) <= half.z;
}

// The upward faces of a drawn road piece, on the ground plane, with their height.
struct RoadTop {
    const bw::SceneObject* piece = nullptr;
    // Each Vec2 holds world x and z, so its `y` is the world's z.
    std::vector<std::array<bw::Vec2, 3>> triangles;
    float height = 0.0f;
    // The bounds of the triangles, used to rule out distant pairs cheaply.
    bw::Vec2 low{0, 0}, high{0, 0};
};

// Gathers the level triangles at the greatest height. Gives nothing for a piece without a mesh or
// without a level face.
std::optional<RoadTop> TopOf(const bw::SceneObject& piece) {
    const auto* renderer = piece.GetComponent<bw::MeshRenderer>();
    if (!renderer || !renderer->mesh) return std::nullopt;
    const bw::Mesh& mesh = *renderer->mesh;
    const auto& positions = mesh.Positions();
    const auto& indices = mesh.Indices();
    RoadTop top;
    top.piece = &piece;
    // The bounds start inside out, so the first point sets both.
    top.low = bw::Vec2(std::numeric_limits<float>::max());
    top.high = bw::Vec2(std::numeric_limits<float>::lowest());
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        bw::Vec3 w[3];
        for (int k = 0; k < 3; ++k)
            w[k] = piece.Node().TransformPoint(positions[indices[i + static_cast<std::size_t>(k)]]);
        const bw::Vec3 normal = glm::cross(w[1] - w[0], w[2] - w[0]);
        const float area = glm::length(normal);
        // The cross product's length is twice the triangle's area; comparing against it saves
        // normalising and lets slivers be skipped. 0.999 admits faces within about 2.5 degrees of
        // level, whichever way they are wound.
        if (area < 1e-6f || std::abs(normal.y) < 0.999f * area) continue;
        // Up or down: the one higher of a piece's two flat faces is its top.
        const float height = w[0].y;
        if (!top.triangles.empty() && height < top.height - 1e-3f) continue;
        // A higher face discards what was gathered below it: with faces at -20, 0 and 0, the first
        // is kept, then dropped when the second arrives, and the third joins the second.
        if (!top.triangles.empty() && height > top.height + 1e-3f) top.triangles.clear();
        top.height = height;
        top.triangles.push_back(
            {bw::Vec2(w[0].x, w[0].z), bw::Vec2(w[1].x, w[1].z), bw::Vec2(w[2].x, w[2].z)});
    }
    if (top.triangles.empty()) return std::nullopt;
    // Measured only now, because triangles gathered earlier may have been discarded.
    for (const auto& t : top.triangles) {
        for (const bw::Vec2 p : t) {
            top.low = glm::min(top.low, p);
            top.high = glm::max(top.high, p);
        }
    }
    return top;
}

// Positive when `b` lies counter-clockwise of `a`; the size is twice the area of the triangle they
// span.
float Cross(bw::Vec2 a, bw::Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// The area two triangles share: one clipped by the other's three sides.
float SharedArea(const std::array<bw::Vec2, 3>& a, std::array<bw::Vec2, 3> b) {
    // Winds `b` counter-clockwise, so that its inside is on the non-negative side of each edge in
    // the loop below.
    if (Cross(b[1] - b[0], b[2] - b[0]) < 0) std::swap(b[1], b[2]);
    std::vector<bw::Vec2> shape(a.begin(), a.end());
    for (int e = 0; e < 3 && !shape.empty(); ++e) {
        const bw::Vec2 p = b[static_cast<std::size_t>(e)], q = b[static_cast<std::size_t>((e + 1) % 3)];
        std::vector<bw::Vec2> kept;
        for (std::size_t i = 0; i < shape.size(); ++i) {
            const bw::Vec2 c = shape[i], n = shape[(i + 1) % shape.size()];
            const float sc = Cross(q - p, c - p), sn = Cross(q - p, n - p);
            if (sc >= 0) kept.push_back(c);
            // The side changes between `c` and `n`, so the edge is cut where it crosses the line.
            // With sc = 3 and sn = -1 the cut is 3 / 4 of the way to `n`. The signs differ, so the
            // divisor cannot be zero.
            if ((sc >= 0) != (sn >= 0)) kept.push_back(c + (n - c) * (sc / (sc - sn)));
        }
        shape = std::move(kept);
    }
    float area = 0.0f;
    for (std::size_t i = 0; i < shape.size(); ++i)
        area += Cross(shape[i], shape[(i + 1) % shape.size()]);
    return 0.5f * std::abs(area);
}

// Road tops that lie in one plane and cover the same ground fight over every pixel there
// (the renderer cannot tell which is in front): report each pair once. Only the tops are
// seen; the faces where two straight pieces meet end to end lie inside the road.
void FindOverlappingTops(const std::vector<RoadTop>& tops, const std::function<void(std::string)>& problem) {
    // Less than this is the rounding of the course file, not an overlap.
    constexpr float LeastArea = 0.5f;
    for (std::size_t i = 0; i < tops.size(); ++i) {
        for (std::size_t j = i + 1; j < tops.size(); ++j) {
            const RoadTop &a = tops[i], &b = tops[j];
            if (std::abs(a.height - b.height) > 0.01f) continue;
            // Pieces whose bounds only touch, as neighbours laid end to end do, are skipped here.
            if (a.high.x <= b.low.x || b.high.x <= a.low.x || a.high.y <= b.low.y || b.high.y <= a.low.y)
                continue;
            // Summing over triangle pairs gives the true area only if the triangles within one top
            // do not overlap each other.
            float shared = 0.0f;
            for (const auto& ta : a.triangles) {
                for (const auto& tb : b.triangles)
                    shared += SharedArea(ta, tb);
            }
            if (shared >= LeastArea) {
                problem("road '" + a.piece->Name() + "' and '" + b.piece->Name() +
                        "' overlap in one plane (" + std::to_string(static_cast<int>(std::lround(shared))) +
                        " square units): their colours fight at every frame");
            }
        }
    }
}

// The outcome of one simulated ride. With both `finished` and `ranOut` false, the ride reached its
// time limit. Distances are those travelled since the start, not positions on the path.
struct Ride {
    bool finished = false;
    bool ranOut = false;
    float ranOutAt = 0.0f;
    // Where the ground ray first met nothing at all; empty if it always hit something.
    std::optional<float> nothingBelow;
    int flights = 0;
    // Covers flights that ended on road, measured between the ground checks that saw them begin
    // and end.
    float longestFlight = 0.0f;
    int lowestFat = Runtime::Fat::MaxFat;
    int eaten = 0;
};

// A rider that steers like the bots and the autopilot do (towards the next waypoint, taking
// it within reach, turning at most a few degrees a frame) at `speed`, 60 frames a second,
// with the race's ground check every 0.1 seconds.
Ride RideAlong(bw::Scene& scene, const std::vector<bw::Vec3>& path, const std::vector<bw::Vec3>& food,
               const bw::BoxCollider& finish, float speed, bool eats) {
    // The rider is only a Fat component in a template of its own. Its position, heading and flight
    // are the locals below, so nothing of it enters `scene` for the ray to hit.
    bw::Template holder("Rider");
    auto& fat = holder.Root().AddComponent<Runtime::Fat>();
    fat.OnStart();
    bool outOfFat = false;
    fat.OnOutOfFat.Subscribe([&] { outOfFat = true; });

    constexpr float FrameSeconds = 1.0f / 60.0f;
    const int framesPerCheck = static_cast<int>(std::lround(Runtime::Farting::CheckSeconds / FrameSeconds));
    // Centre to centre, a meal is touched when the two radii together exceed the distance.
    const float reach = app::FoodFactory::TriggerRadius + app::RaceDesign::CharacterRadius;
    float length = 0.0f;
    for (std::size_t i = 1; i < path.size(); ++i)
        length += glm::length(path[i] - path[i - 1]);
    // Twice the time the path takes plus 20 seconds, so a rider circling a waypoint still stops. A
    // path of 3000 units at speed 100 gives 80 seconds, about 4800 frames. `speed` must be above
    // zero.
    const int lastFrame = static_cast<int>((2.0f * length / speed + 20.0f) / FrameSeconds);

    Ride ride;
    std::vector<bool> taken(food.size(), false);
    bw::Vec3 at = path.front();
    float heading = 0.0f;
    std::size_t target = 0;
    bool flying = false;
    float travelled = 0.0f;
    float flightStart = 0.0f;
    for (int frame = 0; frame < lastFrame; ++frame) {
        // A loop, since several waypoints can come within reach in one frame. Height is left out
        // of the distance. Once the last one is taken, the rider keeps its heading and goes
        // straight on.
        while (target < path.size()) {
            const bw::Vec3 d = path[target] - at;
            if (std::sqrt(d.x * d.x + d.z * d.z) >= app::Autopilot::SwitchDistance) break;
            ++target;
        }
        if (target < path.size()) {
            const bw::Vec3 d = path[target] - at;
            const float wanted = glm::degrees(std::atan2(d.x, d.z));
            // The remainder picks the shorter way round: from heading 350 to a wanted 10 it gives
            // 20, not -340.
            const float turn = std::remainder(wanted - heading, 360.0f);
            heading += std::clamp(turn, -app::Autopilot::MostTurnPerFrame, app::Autopilot::MostTurnPerFrame);
        }
        const bw::Vec3 direction{std::sin(glm::radians(heading)), 0.0f, std::cos(glm::radians(heading))};
        if (frame % framesPerCheck == 0) {
            // As the race's ground check: look first; a flight that goes on burns, the check
            // that lands it does not.
            const bool wasFlying = flying;
            const auto hit =
                bw::Physics::Raycast(scene, at + Runtime::Farting::LookAhead * direction, bw::Vectors::Down);
            if (!hit) {
                if (!ride.nothingBelow) ride.nothingBelow = travelled;
            } else {
                // Whatever the ray hits without the road tag counts as flying, water included. A
                // ray that hits nothing leaves the flying state as it was.
                const bool road = hit->Object().CompareTag(Runtime::Farting::RoadTag);
                if (road && flying) {
                    flying = false;
                    ride.longestFlight = std::max(ride.longestFlight, travelled - flightStart);
                } else if (!road && !flying) {
                    flying = true;
                    flightStart = travelled;
                    ++ride.flights;
                }
            }
            // The check that starts a flight is free too: a flight seen by five checks in a row
            // burns at four of them.
            if (wasFlying && flying) {
                fat.SetFat(Runtime::Farting::BurnPerCheck);
                if (outOfFat) {
                    ride.ranOut = true;
                    ride.ranOutAt = travelled;
                    return ride;
                }
            }
            ride.lowestFat = std::min(ride.lowestFat, fat.CurrentFat());
        }
        at += direction * (speed * FrameSeconds);
        travelled += speed * FrameSeconds;
        if (Inside(finish, at)) {
            ride.finished = true;
            return ride;
        }
        if (eats) {
            for (std::size_t f = 0; f < food.size(); ++f) {
                // `taken` makes each meal count once, although the rider stays within reach of it
                // for several frames.
                if (!taken[f] && glm::length(food[f] - at) < reach) {
                    taken[f] = true;
                    fat.SetFat(Runtime::Farting::MealFat);
                    ++ride.eaten;
                }
            }
        }
    }
    return ride;
}

// What a course is made of, as its objects say.
struct CourseParts {
    // With several paths or finishes, `path` and `finish` hold the last one surveyed; the counts
    // below let CheckPartsAgree report that.
    std::vector<bw::Vec3> path;
    std::vector<bw::Vec3> food;
    std::vector<const bw::BoxCollider*> water;
    // Null when there is no finish or it has no box collider, in which case CheckCourse skips the
    // rides.
    const bw::BoxCollider* finish = nullptr;
    std::vector<RoadTop> tops;
    int paths = 0;
    int finishes = 0;
};

// Walks the course's objects: counts them into `report` and reports those not made the way
// the race reads them.
CourseParts SurveyCourse(bw::SceneObject& root, CourseCheckReport& report,
                         const std::function<void(std::string)>& problem) {
    CourseParts parts;
    for (bw::SceneObject* object : All(root)) {
        const bool road = object->CompareTag(Runtime::Farting::RoadTag);
        const auto* box = object->GetComponent<bw::BoxCollider>();
        if (road) {
            ++report.roadPieces;
            if (auto top = TopOf(*object)) parts.tops.push_back(std::move(*top));
            if (!box || box->IsTrigger()) problem("road '" + object->Name() + "' has no solid box collider");
            if (object->Layer() == bw::Layers::IgnoreRaycast)
                problem("road '" + object->Name() + "' is hidden from the ground ray");
        } else if (DrawnWith(*object, art::CourseArt::Road1) || DrawnWith(*object, art::CourseArt::Road2)) {
            // The ground check goes by the tag alone, so a rider would be flying over such a
            // piece.
            problem("'" + object->Name() + "' looks like road but is not tagged \"Road\"");
        }
        if (object->GetComponent<Water>()) {
            ++report.waterVolumes;
            if (!box || !box->IsTrigger()) {
                problem("water '" + object->Name() + "' has no trigger box collider");
            } else {
                // Only volumes with a trigger box are kept, so the food check needs no null test.
                parts.water.push_back(box);
            }
        }
        if (object->GetComponent<Runtime::Eat>()) {
            ++report.food;
            parts.food.push_back(object->Node().Position());
            // On a layer the ray meets, a meal could be hit in place of the road beneath it and be
            // taken for a flight.
            if (object->Layer() != bw::Layers::IgnoreRaycast)
                problem("food '" + object->Name() + "' is not on \"Ignore Raycast\"");
        }
        if (object->GetComponent<EatFinish>()) {
            ++parts.finishes;
            parts.finish = box;
            if (object->Layer() != bw::Layers::IgnoreRaycast)
                problem("the finish is not on \"Ignore Raycast\"");
            if (!box || !box->IsTrigger()) problem("the finish has no trigger box collider");
        }
        if (object->GetComponent<Runtime::Path>()) {
            ++parts.paths;
            const auto* curve = object->GetComponent<bw::BezierCurve>();
            if (!curve) {
                problem("the path '" + object->Name() + "' has no curve");
            } else {
                parts.path = curve->AnchorPositions();
            }
        }
    }
    return parts;
}

// One path, one finish, road and food, and no food in the water.
void CheckPartsAgree(const CourseParts& parts, const CourseCheckReport& report,
                     const std::function<void(std::string)>& problem) {
    FindOverlappingTops(parts.tops, problem);
    if (parts.paths != 1) problem("a course has one path, not " + std::to_string(parts.paths));
    if (parts.finishes != 1) problem("a course has one finish, not " + std::to_string(parts.finishes));
    if (report.roadPieces == 0) problem("no object is tagged \"Road\"");
    if (report.food == 0) problem("the course has no food");
    for (const bw::Vec3& f : parts.food) {
        for (const bw::BoxCollider* box : parts.water) {
            if (Inside(*box, f)) {
                problem("food at (" + std::to_string(static_cast<int>(f.x)) + ", " +
                        std::to_string(static_cast<int>(f.z)) + ") is inside water '" + box->Owner().Name() +
                        "'");
                // Water boxes reach past bends and overlap there, so one meal may lie in several;
                // it is reported once.
                break;
            }
        }
    }
}

// Waypoints from the start line, evenly spaced, turning no more than a rider can.
void CheckWaypoints(const std::vector<bw::Vec3>& path, CourseCheckReport& report,
                    const std::function<void(std::string)>& problem) {
    report.anchors = static_cast<int>(path.size());
    if (path.size() < 2) problem("the path has fewer than two waypoints");
    // Courses start at the origin, so the distance from it on the ground is the distance from the
    // start.
    if (!path.empty() && glm::length(bw::Vec2(path.front().x, path.front().z)) > 60.0f) {
        problem("the first waypoint is not at the start line");
    }
    for (std::size_t i = 1; i < path.size(); ++i) {
        const float gap = glm::length(path[i] - path[i - 1]);
        report.pathLength += gap;
        // The half unit absorbs rounding: a gap of 250.4 passes and one of 250.6 is reported.
        if (gap < ShortestSpacing - 0.5f || gap > LongestSpacing + 0.5f) {
            problem("waypoints " + std::to_string(i - 1) + " and " + std::to_string(i) + " are " +
                    std::to_string(std::lround(gap)) + " apart (100 to 250 wanted)");
        }
        if (i + 1 < path.size()) {
            const bw::Vec3 in = path[i] - path[i - 1], out = path[i + 1] - path[i];
            // The floor on the divisor covers two waypoints in one place: the dot product is 0,
            // which reads as a 90 degree turn. The clamp keeps rounding from pushing the cosine
            // past 1, where acos has no answer.
            const float turn = glm::degrees(std::acos(std::clamp(
                glm::dot(in, out) / std::max(1e-3f, glm::length(in) * glm::length(out)), -1.0f, 1.0f)));
            if (turn > SharpestTurn) {
                problem("the path turns " + std::to_string(static_cast<int>(turn)) + " degrees at waypoint " +
                        std::to_string(i) + " (the waypoints are out of order or the turn is too sharp)");
            }
        }
    }
}

// Two riders along the path: one eating all it passes must finish, one eating nothing must not.
void CheckRides(bw::Scene& scene, const CourseParts& parts, float speed, CourseCheckReport& report,
                const std::function<void(std::string)>& problem) {
    // The report's ride figures come from this rider alone.
    const Ride ride = RideAlong(scene, parts.path, parts.food, *parts.finish, speed, true);
    report.flights = ride.flights;
    report.longestFlight = ride.longestFlight;
    report.lowestFat = ride.lowestFat;
    report.eaten = ride.eaten;
    if (ride.nothingBelow)
        problem("nothing below the course " + At(*ride.nothingBelow) + ": a fall there never ends");
    if (ride.ranOut) problem("a rider eating all it passes runs out of fat " + At(ride.ranOutAt));
    // Running out also ends the ride short of the finish, so it is left out here to avoid
    // reporting one failure twice.
    if (!ride.ranOut && !ride.finished) problem("a rider along the path never reaches the finish");
    // Only `finished` is read: running out of fat and running out of time are both the wanted
    // result.
    const Ride hungry = RideAlong(scene, parts.path, parts.food, *parts.finish, speed, false);
    if (hungry.finished) problem("a rider who eats nothing reaches the finish: the course cannot be lost");
}

}  // namespace

// The figures appear only for a course that passed; otherwise the line gives the number of
// problems and the texts stay in `problems`.
std::string CourseCheckReport::Summary() const {
    std::ostringstream s;
    s << course << ": ";
    if (!Passed()) {
        s << problems.size() << (problems.size() == 1 ? " problem" : " problems");
        return s.str();
    }
    s << "ok (" << anchors << " waypoints, " << static_cast<int>(std::lround(pathLength)) << " units, "
      << roadPieces << " road pieces, " << waterVolumes << " water volumes, " << food << " food; " << flights
      << (flights == 1 ? " flight" : " flights") << ", longest "
      << static_cast<int>(std::lround(longestFlight)) << " units, lowest fat " << lowestFat << ")";
    return s.str();
}

// Works on an instance, so `course` itself is left as it was. The report is named after the
// template's root.
CourseCheckReport CheckCourse(const bw::Template& course, float speed) {
    CourseCheckReport report;
    report.course = course.Root().Name();
    const std::function<void(std::string)> problem = [&](std::string text) {
        report.problems.push_back(std::move(text));
    };

    // A scene of its own, so the ride's rays meet the course's real colliders. The course's path
    // registers itself as the scene-wide path while it lives; the one before is put back.
    const bw::Ref<Runtime::Path> previousPath = Runtime::Path::Init;
    std::optional<bw::Scene> scene(std::in_place, "CourseCheck");
    bw::SceneObject& root = bw::Instantiate(course.Root(), *scene);

    const CourseParts parts = SurveyCourse(root, report, problem);
    CheckPartsAgree(parts, report, problem);
    CheckWaypoints(parts.path, report, problem);
    // RideAlong reads the first waypoint and the finish box without testing for them, so this
    // condition has to stay.
    if (parts.finish && parts.path.size() >= 2) CheckRides(*scene, parts, speed, report, problem);

    // The scene has to go first: its path is still registered while it lives, and only after that
    // is the earlier one put back.
    scene.reset();
    Runtime::Path::Init = previousPath;
    return report;
}

// Only SceneDataError becomes a problem in the report; other exceptions reach the caller.
CourseCheckReport CheckCourseFile(const std::filesystem::path& file,
                                  const bw::ObjectTreeJson::Context& context, float speed) {
    try {
        // The loaded template lasts until the end of this statement, which is enough because the
        // report holds values of its own.
        CourseCheckReport report = CheckCourse(*app::LoadCourseFile(file, context), speed);
        report.course = file.filename().string();
        return report;
    } catch (const bw::SceneDataError& error) {
        CourseCheckReport report;
        report.course = file.filename().string();
        report.problems.push_back(error.what());
        return report;
    }
}

}  // namespace author
