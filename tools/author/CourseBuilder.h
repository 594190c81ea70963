#pragma once
// Builds a course file from its description: the course's object tree with the path, road,
// water, finish and path markers, and the food spread along the path from the scene's food
// registry (the authoring step of the food). The same description always gives the same file.

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "app/race/RaceAssets.h"
#include "platform/storage/ObjectTreeJson.h"
#include "tools/author/CourseDescription.h"
#include "tools/author/CourseGeometry.h"

namespace author {

struct BuiltCourse {
    // The course file's text (see CourseFileText).
    std::string text;
    CourseGeometry geometry;
    int foodCount = 0;
};

// A course's object tree as a course file holds it: numbers rounded to a thousandth, lists of
// numbers on one line.
std::string CourseFileText(const nlohmann::json& tree);

// `assets` gives the food templates and the asset names; `context` the registry and library
// the course is saved with.
BuiltCourse BuildCourse(const CourseDescription& description, const app::RaceAssets& assets,
                        const bw::ObjectTreeJson::Context& context);

}  // namespace author
