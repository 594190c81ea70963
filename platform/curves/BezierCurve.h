#pragma once
// A cubic Bezier curve through anchor points. Every direct child of the curve's object is an
// anchor point, in sibling order; the curve runs through their world positions. Between two
// anchors the handles come from the anchors' BezierPoint (when it has manual handles) or are
// made automatically from the neighbouring anchors (a smooth Catmull-Rom shape).
//
//     auto& curve = track.AddComponent<bw::BezierCurve>();
//     curve.AddAnchorPoint({0, 0, 0});
//     curve.AddAnchorPoint({0, 0, 150});
//     for (const auto& sample : curve.SampleEvenly(20.0f)) Place(sample.position);
//
// Moving, adding or reordering the children changes the curve at once: nothing is cached.

#include <cstddef>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace bw {

class BezierCurve : public Component {
    BW_COMPONENT(BezierCurve)
  public:
    // A point on the curve found by distance along it.
    struct Sample {
        Vec3 position{0, 0, 0};
        // Unit direction of travel (zero where the curve has no direction).
        Vec3 tangent{0, 0, 0};
        // World units from the start of the curve.
        float distance = 0.0f;
    };

    // Editor-set. A closed curve runs from the last anchor back to the first.
    bool closed = false;
    // Length of automatic handles: this share of the distance between the neighbours of an
    // anchor (1/6 gives the Catmull-Rom shape).
    float autoHandleScale = 1.0f / 6.0f;

    void Fields(FieldVisitor& v) override;

    // The anchor points as a new list in curve order; changing the list leaves the curve as it is.
    std::vector<Ref<SceneObject>> GetAnchorPoints() const;
    std::size_t AnchorCount() const;
    // World positions of the anchor points, in curve order.
    std::vector<Vec3> AnchorPositions() const;
    // Adds an anchor point at the end of the curve ("Point <index>"), at a world position.
    SceneObject& AddAnchorPoint(Vec3 worldPosition);

    // Segments between consecutive anchors (one more when closed; none below two anchors).
    int SegmentCount() const;
    // World point and direction of a segment at t in 0..1 (t is clamped; segments are clamped
    // to the curve). A curve with one anchor is that point; with none, the object's position.
    Vec3 SegmentPoint(int segment, float t) const;
    Vec3 SegmentTangent(int segment, float t) const;
    // The four control points of a segment in world space: anchor, out handle, in handle, anchor.
    void SegmentControls(int segment, Vec3 controls[4]) const;

    // t in 0..1 over the whole curve, every segment taking an equal share.
    Vec3 PointAt(float t) const;
    // Length along the curve, measured on `samplesPerSegment` straight pieces per segment.
    float Length(int samplesPerSegment = 32) const;
    // The point `distance` world units along the curve (clamped to its ends).
    Sample SampleAtDistance(float distance, int samplesPerSegment = 32) const;
    // Points every `spacing` world units from the start; the end of the curve is included when
    // it is at least half a spacing past the last point.
    std::vector<Sample> SampleEvenly(float spacing, int samplesPerSegment = 32) const;

  private:
    struct Polyline {
        std::vector<Vec3> points;
        std::vector<float> distances;
    };
    Polyline Flatten(int samplesPerSegment) const;
    static Sample Interpolate(const Polyline& line, float distance);
};

}  // namespace bw
