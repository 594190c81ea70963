#include "tools/author/CourseGeometry.h"

#include <algorithm>
#include <cmath>

namespace author {
namespace {

// Straight segments are cut into equal edges no longer than this.
constexpr float StraightEdge = 220.0f;
// Waypoints are at most this far apart.
constexpr float AnchorSpacing = 250.0f;
// Limits the number of edges in a turning segment, though a turn gets two edges however short it
// is.
constexpr float ShortestTurnEdge = 100.0f;
constexpr float MostTurnPerCorner = 20.0f;
constexpr float RoadPiece = 60.0f;
constexpr float MarkerSpacing = 150.0f;
constexpr float FinishLine = 10.0f;
// Road behind the start line (under the camera, which starts behind the player) and water
// past both ends.
constexpr float RoadBehindStart = 40.0f;
constexpr float SeaBehindStart = 150.0f;
constexpr float SeaPastEnd = 600.0f;

bw::Vec2 Direction(float heading) {
    // Heading 0 points along +z and 90 along +x, so sine gives x and cosine gives the second
    // component, which is world z.
    const float r = glm::radians(heading);
    return {std::sin(r), std::cos(r)};
}

// How far a piece of `width` must reach past a turn of `turn` degrees to close the outer side.
float CornerReach(float width, float turn) {
    if (std::abs(turn) < 1e-3f) return 0.0f;
    // The outer sides of two boxes meet half a width times the tangent of half the turn past the
    // corner; the extra unit makes them overlap. Width 120 and a turn of 20 degrees give about
    // 10.6 + 1.
    return 0.5f * width * std::tan(glm::radians(std::abs(turn)) * 0.5f) + 1.0f;
}

// How far a road box stops short of a bend: the inner edges of the two boxes meet there.
float MitreInset(float width, float turn) {
    return 0.5f * width * std::tan(glm::radians(std::abs(turn)) * 0.5f);
}

bw::Vec2 RightOf(bw::Vec2 direction) {
    return {direction.y, -direction.x};
}

float HeadingOf(bw::Vec2 direction) {
    return glm::degrees(std::atan2(direction.x, direction.y));
}

// A wedge with its right angle at `corner` and legs of `lengthA` along `a` and `lengthB`
// along `b` (perpendicular unit directions on the ground).
CoursePiece Wedge(bw::Vec2 corner, bw::Vec2 a, float lengthA, bw::Vec2 b, float lengthB) {
    CoursePiece wedge;
    wedge.shape = PieceShape::Wedge;
    wedge.centre = corner;
    // The wedge's second leg runs to the right of its first.
    if (glm::dot(RightOf(a), b) < 0.0f) {
        std::swap(a, b);
        std::swap(lengthA, lengthB);
    }
    wedge.heading = HeadingOf(a);
    wedge.length = lengthA;
    wedge.width = lengthB;
    return wedge;
}

// The corner between `in` and `out` (which turns at `in.to`): the boxes on both sides stop
// where their inner edges meet, and two wedges fill the rest up to the outer corner, meeting
// on the line that halves the turn.
void AddMitre(std::vector<CoursePiece>& road, const CourseEdge& in, const CourseEdge& out, float width,
              int paintIn, int paintOut) {
    const float turn = std::remainder(out.heading - in.heading, 360.0f);
    const float inset = MitreInset(width, turn);
    if (inset < 1e-3f) return;
    const float half = 0.5f * width;
    const bw::Vec2 d1 = Direction(in.heading), d2 = Direction(out.heading);
    // Towards the inside of the bend.
    const float side = turn > 0.0f ? 1.0f : -1.0f;
    const bw::Vec2 r1 = RightOf(d1) * side, r2 = RightOf(d2) * side;
    const bw::Vec2 v = in.to;
    const bw::Vec2 outerIn = v - r1 * half - d1 * inset;
    const bw::Vec2 outerOut = v - r2 * half + d2 * inset;
    CoursePiece first = Wedge(outerIn, r1, width, d1, 2.0f * inset);
    first.paint = paintIn;
    CoursePiece second = Wedge(outerOut, r2, width, -d2, 2.0f * inset);
    second.paint = paintOut;
    road.push_back(first);
    road.push_back(second);
}

int EdgeCount(const Segment& segment) {
    if (segment.turn == 0.0f) return std::max(1, static_cast<int>(std::ceil(segment.length / StraightEdge)));
    // One more edge than corners, since only inner vertices turn. For 320 units and 30 degrees,
    // wanted is 3 and room is 3, giving two corners of 15 degrees. For 150 units and 90 degrees,
    // wanted is 6 but room is 2, so one corner takes all 90.
    const int wanted = static_cast<int>(std::ceil(std::abs(segment.turn) / MostTurnPerCorner)) + 1;
    const int room = std::max(2, static_cast<int>(std::floor(segment.length / ShortestTurnEdge)));
    return std::clamp(wanted, 2, room);
}

float SeaTop(const Segment& segment) {
    return segment.kind == SegmentKind::Gap ? CourseGeometry::GapTop : CourseGeometry::WaterTop;
}

// The path: turning segments turn at their inner vertices only, so segments meet straight.
std::vector<CourseEdge> PathEdges(const CourseDescription& description) {
    std::vector<CourseEdge> edges;
    bw::Vec2 at{0, 0};
    float heading = 0.0f;
    float distance = 0.0f;
    for (std::size_t s = 0; s < description.segments.size(); ++s) {
        const Segment& segment = description.segments[s];
        const int count = EdgeCount(segment);
        const float length = segment.length / static_cast<float>(count);
        const float step = count > 1 ? segment.turn / static_cast<float>(count - 1) : 0.0f;
        for (int k = 0; k < count; ++k) {
            CourseEdge edge;
            edge.heading = heading + step * static_cast<float>(k);
            edge.from = at;
            edge.to = at + Direction(edge.heading) * length;
            edge.length = length;
            edge.start = distance;
            edge.segment = s;
            edge.turnIn = k > 0 ? step : 0.0f;
            edge.turnOut = k + 1 < count ? step : 0.0f;
            edges.push_back(edge);
            at = edge.to;
            distance += length;
        }
        heading += segment.turn;
    }
    return edges;
}

// Waypoints: both ends, every turn, and enough between them that none is more than a
// straight edge from the next.
std::vector<bw::Vec2> PathWaypoints(const std::vector<CourseEdge>& edges) {
    std::vector<bw::Vec2> corners{edges.front().from};
    for (const CourseEdge& edge : edges) {
        if (edge.turnOut != 0.0f || &edge == &edges.back()) corners.push_back(edge.to);
    }
    std::vector<bw::Vec2> anchors{corners.front()};
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const bw::Vec2 a = corners[i - 1], b = corners[i];
        const int parts = std::max(1, static_cast<int>(std::ceil(glm::length(b - a) / AnchorSpacing)));
        for (int k = 1; k <= parts; ++k)
            anchors.push_back(glm::mix(a, b, static_cast<float>(k) / static_cast<float>(parts)));
    }
    return anchors;
}

// Water below an edge, wide enough that no flier leaves it sideways.
CoursePiece SeaBelow(const CourseEdge& edge, const Segment& segment, bool first, bool last) {
    const float back = CornerReach(CourseGeometry::SeaWidth, edge.turnIn) + (first ? SeaBehindStart : 0.0f);
    const float ahead = CornerReach(CourseGeometry::SeaWidth, edge.turnOut) + (last ? SeaPastEnd : 0.0f);
    CoursePiece sea;
    sea.heading = edge.heading;
    sea.width = CourseGeometry::SeaWidth;
    sea.length = edge.length + back + ahead;
    sea.centre = edge.from + Direction(edge.heading) * (0.5f * (edge.length + ahead - back));
    sea.top = SeaTop(segment);
    return sea;
}

// The road pieces along edge `e` (of a road segment), the bend into the next edge and the
// distance markers. `paint` counts the pieces laid so far, for the alternating colours.
void AddRoadAlong(CourseGeometry& g, std::size_t e, const Segment& segment, int& paint) {
    const CourseEdge& edge = g.edges[e];
    const bw::Vec2 along = Direction(edge.heading);
    const bool first = e == 0;
    const bool last = e + 1 == g.edges.size();
    const int pieces = std::max(1, static_cast<int>(std::round(edge.length / RoadPiece)));
    const float length = edge.length / static_cast<float>(pieces);
    for (int k = 0; k < pieces; ++k) {
        float from = length * static_cast<float>(k);
        float to = from + length;
        float colliderFrom = from, colliderTo = to;
        if (k == 0) {
            from += MitreInset(segment.width, edge.turnIn);
            colliderFrom -= CornerReach(segment.width, edge.turnIn);
            if (first) {
                from -= RoadBehindStart;
                colliderFrom = from;
            }
        }
        if (k + 1 == pieces) {
            to -= MitreInset(segment.width, edge.turnOut);
            colliderTo += CornerReach(segment.width, edge.turnOut);
        }
        CoursePiece piece;
        piece.heading = edge.heading;
        piece.width = segment.width;
        piece.length = to - from;
        piece.centre = edge.from + along * (0.5f * (from + to));
        piece.top = 0.0f;
        piece.paint = paint++ % 2;
        piece.colliderBack = from - colliderFrom;
        piece.colliderAhead = colliderTo - to;
        g.road.push_back(piece);
    }
    // The bend into the next edge of this segment: two wedges meeting on the mitre line,
    // each in the colour of the piece it continues.
    if (edge.turnOut != 0.0f && !last) {
        const CourseEdge& next = g.edges[e + 1];
        AddMitre(g.road, edge, next, segment.width, g.road.back().paint, paint % 2);
    }
    if (segment.kind != SegmentKind::Finish) {
        // The shipped course files hold the markers at these summed distances.
        // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter)
        for (float s = 40.0f; s < edge.length - 10.0f; s += MarkerSpacing) {
            g.markers.push_back({edge.from + along * s, edge.heading, edge.start + s});
        }
    }
}

// The meals along an edge: rows across the path, none near a turn.
void AddFoodAlong(CourseGeometry& g, const CourseEdge& edge, const Segment& segment) {
    if (segment.food <= 0.0f) return;
    const bw::Vec2 along = Direction(edge.heading);
    const float spacing = 100.0f / segment.food;
    // The shipped course files hold the meals at these summed distances.
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter)
    for (float s = 0.5f * spacing; s < edge.length; s += spacing) {
        if (edge.turnIn != 0.0f && s < CourseGeometry::CornerClearance) continue;
        if (edge.turnOut != 0.0f && edge.length - s < CourseGeometry::CornerClearance) continue;
        // A row across the path: bots that take one lane leave the others.
        const bw::Vec2 across{along.y, -along.x};
        const float lane = segment.IsRoad() ? std::min(28.0f, 0.3f * segment.width) : 22.0f;
        for (const float side : {0.0f, -1.0f, 1.0f}) {
            g.food.push_back({edge.from + along * s + across * (side * lane), edge.heading, edge.start + s});
        }
    }
}

}  // namespace

CourseGeometry CourseGeometry::From(const CourseDescription& description) {
    CourseGeometry g;
    g.edges = PathEdges(description);
    g.length = g.edges.back().start + g.edges.back().length;
    g.anchors = PathWaypoints(g.edges);

    int paint = 0;
    for (std::size_t e = 0; e < g.edges.size(); ++e) {
        const CourseEdge& edge = g.edges[e];
        const Segment& segment = description.segments[edge.segment];
        g.water.push_back(SeaBelow(edge, segment, e == 0, e + 1 == g.edges.size()));
        if (segment.IsRoad()) AddRoadAlong(g, e, segment, paint);
        AddFoodAlong(g, edge, segment);
        if (segment.kind == SegmentKind::Finish && (e == 0 || g.edges[e - 1].segment != edge.segment)) {
            g.finish = {edge.from + Direction(edge.heading) * FinishLine, edge.heading,
                        edge.start + FinishLine};
            g.finishWidth = segment.width;
        }
    }
    return g;
}

}  // namespace author
