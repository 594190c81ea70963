#pragma once
// The colours courses are painted in. Each colour scheme gives the two road colours (the road
// alternates between them piece by piece) and the water's; a course's scheme repaints the
// shared road and water materials. The deep water colour is the same for every scheme.

#include <vector>

#include "platform/core/Math.h"

namespace art {

struct CourseColours {
    bw::Color road1;
    bw::Color road2;
    bw::Color water;
};

struct CoursePalette {
    // Golden, pink, green and violet; the first is the materials' own colour before a scheme is applied.
    static const std::vector<CourseColours>& Schemes();
    static bw::Color DeepWater() { return bw::Color::Hex(0x0B3C5D); }
};

}  // namespace art
