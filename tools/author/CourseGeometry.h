#pragma once
// The shape of a course worked out from its description: the path through the course (a line
// of straight edges, turning only inside turning segments), the road pieces, the water volumes
// below everything, the meal spots and the finish line. World units; the course starts at the
// origin heading +z, and y is up.

#include <vector>

#include "platform/core/Math.h"
#include "tools/author/CourseDescription.h"

namespace author {

struct CourseEdge {
    bw::Vec2 from{0, 0};
    bw::Vec2 to{0, 0};
    // Degrees from +z towards +x.
    float heading = 0.0f;
    float length = 0.0f;
    // Distance along the path at `from`.
    float start = 0.0f;
    // Turn at `from` and at `to` (degrees; 0 where the path runs straight on).
    float turnIn = 0.0f;
    float turnOut = 0.0f;
    std::size_t segment = 0;
};

enum class PieceShape {
    // A box: `centre` is its middle, `width` across and `length` along `heading`.
    Box,
    // A right-angled wedge filling one side of a bend's mitre: `centre` is its right-angled
    // corner, one leg runs `length` along `heading` and the other `width` to its right.
    Wedge,
};

// A piece lying along the path, drawn as its shape. A road box at a bend is drawn short of
// the bend, where the wedges take over, but its collider reaches on over the whole corner
// (`colliderBack` and `colliderAhead` past its drawn ends), so the ground below a rider
// never has a hole while no two drawn tops overlap.
struct CoursePiece {
    PieceShape shape = PieceShape::Box;
    bw::Vec2 centre{0, 0};
    float heading = 0.0f;
    float width = 0.0f;
    float length = 0.0f;
    // Height of its top.
    float top = 0.0f;
    // Road pieces: 0 or 1, the two road materials in turn.
    int paint = 0;
    float colliderBack = 0.0f;
    float colliderAhead = 0.0f;
};

struct CourseSpot {
    bw::Vec2 position{0, 0};
    float heading = 0.0f;
    float distance = 0.0f;
};

struct CourseGeometry {
    // Water lies this far below the road's top; a gap's water far deeper.
    static constexpr float WaterTop = -2.0f;
    static constexpr float GapTop = -80.0f;
    static constexpr float RoadThickness = 4.0f;
    static constexpr float SeaWidth = 480.0f;
    // No meal this close to a turn of the path, where a rider heading for the next waypoint cuts
    // the corner.
    static constexpr float CornerClearance = 55.0f;

    std::vector<CourseEdge> edges;
    // The bots' waypoints: every turn of the path, with points between them on long straights.
    std::vector<bw::Vec2> anchors;
    std::vector<CoursePiece> road;
    std::vector<CoursePiece> water;
    std::vector<CourseSpot> food;
    std::vector<CourseSpot> markers;
    CourseSpot finish;
    float finishWidth = 0.0f;
    float length = 0.0f;

    static CourseGeometry From(const CourseDescription& description);
};

}  // namespace author
