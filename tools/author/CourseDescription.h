#pragma once
// A course as its designer writes it: a few lines of segments, each with its length and
// options. For example:
//
//     # A short first course with one small pond.
//     name Course01
//     title First Splash
//     seed 101
//     road 260 food 3
//     water 40
//     road 320 turn 30 food 2
//     finish 220
//
// Lines: `name N` (the template's name), `title T` (free text), `seed S` (the food draw),
// `width W` (road width, default 120), and segments in course order:
//   road L [turn D] [food F] [width W]    road; `turn` degrees over its length (+ is right)
//   island L [food F] [width W]           a short, narrow road in the water (width 70)
//   water L [turn D] [food F]             open water just below the road's height
//   gap L [food F]                        a chasm over deep water, straight
//   finish L                              the finish line, then L units of road to the end
// `food F` spreads F rows of three meals per 100 units along the path of the segment, one
// meal on the path and one either side of it. Lengths are world units.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace author {

// A description that cannot be read: names the file and line and what is wrong.
class CourseDescriptionError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

enum class SegmentKind { Road, Island, Water, Gap, Finish };

struct Segment {
    SegmentKind kind = SegmentKind::Road;
    float length = 0.0f;
    float turn = 0.0f;
    float food = 0.0f;
    float width = 0.0f;
    int line = 0;

    bool IsRoad() const {
        return kind == SegmentKind::Road || kind == SegmentKind::Island || kind == SegmentKind::Finish;
    }
};

struct CourseDescription {
    static constexpr float DefaultWidth = 120.0f;
    static constexpr float IslandWidth = 70.0f;

    std::string name;
    std::string title;
    unsigned seed = 1;
    float width = DefaultWidth;
    std::vector<Segment> segments;

    // Throws CourseDescriptionError naming `source` and the line.
    static CourseDescription Parse(const std::string& text, const std::string& source = "description");
    static CourseDescription Load(const std::filesystem::path& file);
};

const char* ToString(SegmentKind kind);

}  // namespace author
