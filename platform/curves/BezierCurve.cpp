/*
 * Draws a smooth cubic curve through the world positions of the node's children, taken in sibling
 * order. Point and tangent queries derive four control points per segment from the anchors as they
 * stand, so a moved anchor shows in the next call. Queries by distance first flatten the curve
 * into a polyline with running lengths and then search that. Nothing is cached between calls, so
 * each query pays for reading the anchors again.
 */
#include "platform/curves/BezierCurve.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/core/SceneNode.h"
#include "platform/curves/BezierPoint.h"

namespace bw {
namespace {

// Gives c[0] at t = 0 and c[3] at t = 1; halfway, the weights are 1/8, 3/8, 3/8 and 1/8.
Vec3 Cubic(const Vec3 c[4], float t) {
    const float u = 1.0f - t;
    return u * u * u * c[0] + 3.0f * u * u * t * c[1] + 3.0f * u * t * t * c[2] + t * t * t * c[3];
}

Vec3 CubicDerivative(const Vec3 c[4], float t) {
    const float u = 1.0f - t;
    return 3.0f * u * u * (c[1] - c[0]) + 6.0f * u * t * (c[2] - c[1]) + 3.0f * t * t * (c[3] - c[2]);
}

// Vectors too short to have a usable direction become zero instead of being divided by almost
// nothing, so a tangent may be the zero vector.
Vec3 Normalised(Vec3 v) {
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : Vec3{0, 0, 0};
}

}  // namespace

void BezierCurve::Fields(FieldVisitor& v) {
    v("closed", closed);
    v("autoHandleScale", autoHandleScale);
}

std::vector<Ref<SceneObject>> BezierCurve::GetAnchorPoints() const {
    std::vector<Ref<SceneObject>> points;
    const SceneNode& node = Node();
    points.reserve(node.ChildCount());
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        points.emplace_back(node.Child(i).Owner());
    return points;
}

std::size_t BezierCurve::AnchorCount() const {
    return Node().ChildCount();
}

std::vector<Vec3> BezierCurve::AnchorPositions() const {
    std::vector<Vec3> positions;
    const SceneNode& node = Node();
    positions.reserve(node.ChildCount());
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        positions.push_back(node.Child(i).Position());
    return positions;
}

// The count is taken before the child exists, so the first anchor is "Point 0". The position is
// set after the child is parented, so that it holds in world space under this node.
SceneObject& BezierCurve::AddAnchorPoint(Vec3 worldPosition) {
    SceneObject& point = Owner().CreateChild("Point " + std::to_string(AnchorCount()));
    point.Node().SetPosition(worldPosition);
    return point;
}

// Four anchors give three segments when open and four when closed, the last one leading back to
// the first anchor.
int BezierCurve::SegmentCount() const {
    const int anchors = static_cast<int>(AnchorCount());
    if (anchors < 2) return 0;
    return closed ? anchors : anchors - 1;
}

// With fewer than two anchors all four controls coincide, at the only anchor or else at the node
// itself, so callers still get a valid point. Segment numbers out of range are clamped.
void BezierCurve::SegmentControls(int segment, Vec3 controls[4]) const {
    const std::vector<Vec3> p = AnchorPositions();
    const int n = static_cast<int>(p.size());
    if (n < 2) {
        const Vec3 only = n == 1 ? p[0] : Node().Position();
        for (int i = 0; i < 4; ++i)
            controls[i] = only;
        return;
    }
    segment = std::clamp(segment, 0, SegmentCount() - 1);
    const int a = segment;
    // Wraps only on a closed curve: with four anchors, segment 3 runs from anchor 3 to anchor 0.
    const int b = (segment + 1) % n;
    auto neighbour = [&](int index, int step) {
        const int other = index + step;
        // The remainder of a negative number is negative in C++, hence the added n: for index -1
        // of 4, (-1 + 4) % 4 is 3. On an open curve an end anchor is its own missing neighbour.
        if (closed) return p[static_cast<std::size_t>((other % n + n) % n)];
        return p[static_cast<std::size_t>(std::clamp(other, 0, n - 1))];
    };
    auto handle = [&](int index, bool out) {
        const SceneNode& anchor = Node().Child(static_cast<std::size_t>(index));
        const BezierPoint* point = anchor.Owner().GetComponent<BezierPoint>();
        // Manual handles are in the anchor's local space, so turning or scaling the anchor moves
        // them too.
        if (point && point->mode == BezierPoint::HandleMode::Manual) {
            return anchor.TransformPoint(out ? point->handleOut : point->handleIn);
        }
        // The automatic handles lie opposite each other along the line between the neighbours,
        // which keeps the direction continuous through the anchor. With neighbours at x = 0 and x
        // = 10 and a scale of 0.25, they sit 2.5 to either side.
        const Vec3 tangent = (neighbour(index, 1) - neighbour(index, -1)) * autoHandleScale;
        return p[static_cast<std::size_t>(index)] + (out ? tangent : -tangent);
    };
    controls[0] = p[static_cast<std::size_t>(a)];
    controls[1] = handle(a, true);
    controls[2] = handle(b, false);
    controls[3] = p[static_cast<std::size_t>(b)];
}

Vec3 BezierCurve::SegmentPoint(int segment, float t) const {
    Vec3 c[4];
    SegmentControls(segment, c);
    return Cubic(c, std::clamp(t, 0.0f, 1.0f));
}

Vec3 BezierCurve::SegmentTangent(int segment, float t) const {
    Vec3 c[4];
    SegmentControls(segment, c);
    return Normalised(CubicDerivative(c, std::clamp(t, 0.0f, 1.0f)));
}

// Each segment gets an equal share of t, whatever its length. With three segments, t = 0.5 becomes
// 1.5, the middle of segment 1; t = 1 becomes 3, which is held to segment 2 with a local t of 1.
Vec3 BezierCurve::PointAt(float t) const {
    const int segments = SegmentCount();
    if (segments == 0) return SegmentPoint(0, 0.0f);
    const float scaled = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(segments);
    const int segment = std::min(static_cast<int>(scaled), segments - 1);
    return SegmentPoint(segment, scaled - static_cast<float>(segment));
}

// The result holds at least one point, which lets callers read the last distance without a check.
// Sample counts below 1 are treated as 1.
BezierCurve::Polyline BezierCurve::Flatten(int samplesPerSegment) const {
    Polyline line;
    const int segments = SegmentCount();
    const int steps = std::max(1, samplesPerSegment);
    if (segments == 0) {
        line.points.push_back(SegmentPoint(0, 0.0f));
        line.distances.push_back(0.0f);
        return line;
    }
    for (int s = 0; s < segments; ++s) {
        Vec3 c[4];
        SegmentControls(s, c);
        // Later segments skip k = 0, the point they share with the one before: two segments of
        // four steps give 9 points, not 10.
        for (int k = s == 0 ? 0 : 1; k <= steps; ++k) {
            const Vec3 point = Cubic(c, static_cast<float>(k) / static_cast<float>(steps));
            const float distance =
                line.points.empty() ? 0.0f : line.distances.back() + glm::length(point - line.points.back());
            line.points.push_back(point);
            line.distances.push_back(distance);
        }
    }
    return line;
}

// Expects a line with at least one point. For distances 0, 2, 5 and a request of 3, the piece from
// 2 to 5 is found and f is 1/3. The search starts at the second entry so that a start point exists
// even for distance 0.
BezierCurve::Sample BezierCurve::Interpolate(const Polyline& line, float distance) {
    Sample sample;
    if (line.points.size() == 1) {
        sample.position = line.points.front();
        return sample;
    }
    const float total = line.distances.back();
    distance = std::clamp(distance, 0.0f, total);
    // The first piece that ends at or past the distance.
    auto it = std::lower_bound(line.distances.begin() + 1, line.distances.end(), distance);
    if (it == line.distances.end()) --it;
    const std::size_t end = static_cast<std::size_t>(it - line.distances.begin());
    const std::size_t start = end - 1;
    const float piece = line.distances[end] - line.distances[start];
    // Coinciding points make a piece of zero length, where the division would be 0 / 0.
    const float f = piece > 0.0f ? (distance - line.distances[start]) / piece : 0.0f;
    sample.position = glm::mix(line.points[start], line.points[end], f);
    sample.tangent = Normalised(line.points[end] - line.points[start]);
    sample.distance = distance;
    return sample;
}

float BezierCurve::Length(int samplesPerSegment) const {
    return Flatten(samplesPerSegment).distances.back();
}

BezierCurve::Sample BezierCurve::SampleAtDistance(float distance, int samplesPerSegment) const {
    return Interpolate(Flatten(samplesPerSegment), distance);
}

std::vector<BezierCurve::Sample> BezierCurve::SampleEvenly(float spacing, int samplesPerSegment) const {
    // Written as a negation so that NaN is refused as well.
    if (!(spacing > 0.0f)) throw std::invalid_argument("the spacing of curve samples must be positive");
    const Polyline line = Flatten(samplesPerSegment);
    const float total = line.distances.back();
    std::vector<Sample> samples;
    for (int i = 0;; ++i) {
        // Multiplying afresh keeps rounding errors from adding up along the curve.
        const float distance = static_cast<float>(i) * spacing;
        if (distance > total) break;
        samples.push_back(Interpolate(line, distance));
    }
    const float last = samples.back().distance;
    // The end is added only if at least half a spacing remains. With a spacing of 3, a length of
    // 10 stops at 9, while a length of 11 gets a further sample at 11.
    if (total - last >= spacing * 0.5f) samples.push_back(Interpolate(line, total));
    return samples;
}

}  // namespace bw
