#pragma once
// The ranges a course's numbers must keep for a race to be run on it: every object lies inside
// the world's bounds (its place after all its parents' offsets and scales), and every collider
// has a positive, finite size that fits in the world. A course outside them is refused when it
// is loaded, naming the file, the object, the field and the value, instead of failing later in
// the physics.

#include <filesystem>

namespace bw {
class Template;
}

namespace app {

// Throws bw::SceneDataError for the first number out of its range.
void CheckCourseRanges(const bw::Template& course, const std::filesystem::path& file);

}  // namespace app
