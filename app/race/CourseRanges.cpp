/*
 * Refuses a course whose numbers fall outside what the world can hold. CheckCourseRanges starts
 * one walk at the template's root; Check tests an object's world position, scale and colliders,
 * then calls itself on the children. The first bad number ends the walk with an exception from
 * Refuse, so a parent is reported before its children, and a normal return means the whole tree
 * passed.
 */
#include "app/race/CourseRanges.h"

#include <cmath>
#include <sstream>
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/core/Template.h"
#include "platform/core/WorldBounds.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/storage/ObjectTreeJson.h"

namespace app {
namespace {

// Climbs the parents and puts each name in front, so the path reads from the root down, as in
// Course/Road/Wall.
std::string PathInCourse(const bw::SceneObject& object) {
    std::string path = object.Name();
    for (const bw::SceneObject* parent = object.Parent(); parent; parent = parent->Parent())
        path = parent->Name() + "/" + path;
    return path;
}

std::string VectorText(bw::Vec3 v) {
    std::ostringstream s;
    s << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return s.str();
}

// The bound itself is allowed, on either side of zero; NaN and infinity are refused.
bool InTheWorld(float v) {
    return std::isfinite(v) && std::abs(v) <= bw::WorldExtent;
}

bool InTheWorld(bw::Vec3 v) {
    return InTheWorld(v.x) && InTheWorld(v.y) && InTheWorld(v.z);
}

// A size along one axis: positive, and the world still holds it at the object's scale.
bool UsableSize(float size, float scale) {
    // The sign of the scale is dropped, so mirroring an object is no error: size 2 at scale -3 is
    // tested as 6. The size keeps its sign, and -2 is refused.
    return std::isfinite(size) && size > 0.0f && InTheWorld(size * std::abs(scale));
}

class CourseWalk {
  public:
    explicit CourseWalk(const std::filesystem::path& file) : _file(file) {}

    void Check(const bw::SceneObject& object) const {
        const bw::Vec3 position = object.Node().Position();
        if (!InTheWorld(position))
            Refuse(object, "position", VectorText(position) + " lies outside the world's bounds");
        const bw::Vec3 scale = object.Node().LossyScale();
        if (!InTheWorld(scale)) Refuse(object, "scale", VectorText(scale) + " is larger than the world");
        if (const auto* box = object.GetComponent<bw::BoxCollider>()) {
            const bw::Vec3 size = box->Size();
            if (!UsableSize(size.x, scale.x) || !UsableSize(size.y, scale.y) || !UsableSize(size.z, scale.z))
                Refuse(object, "BoxCollider.size",
                       VectorText(size) + " is not a positive size the world holds");
            if (!InTheWorld(box->Center()))
                Refuse(object, "BoxCollider.center", VectorText(box->Center()) + " lies outside the world");
        }
        // Round colliders are measured by the largest of the three scales: at scale (1, -4, 2) a
        // radius of 3 is tested as 12.
        const float widest = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
        if (const auto* sphere = object.GetComponent<bw::SphereCollider>();
            sphere && !UsableSize(sphere->Radius(), widest)) {
            Refuse(object, "SphereCollider.radius",
                   std::to_string(sphere->Radius()) + " is not a positive size the world holds");
        }
        if (const auto* capsule = object.GetComponent<bw::CapsuleCollider>()) {
            if (!UsableSize(capsule->Radius(), widest) || !UsableSize(capsule->Height(), widest))
                Refuse(object, "CapsuleCollider",
                       "radius " + std::to_string(capsule->Radius()) + " and height " +
                           std::to_string(capsule->Height()) + " are not positive sizes the world holds");
        }
        for (std::size_t i = 0; i < object.Node().ChildCount(); ++i)
            Check(object.Node().Child(i).Owner());
    }

  private:
    // Check relies on this not returning: after a call it carries on as if the value had been
    // good.
    [[noreturn]] void Refuse(const bw::SceneObject& object, const std::string& field,
                             const std::string& what) const {
        throw bw::SceneDataError("'" + _file.string() + "': " + PathInCourse(object) + "." + field + ": " +
                                 what);
    }

    // Held by reference, so the path has to outlive the walk, as it does within the single
    // statement of CheckCourseRanges.
    const std::filesystem::path& _file;
};

}  // namespace

void CheckCourseRanges(const bw::Template& course, const std::filesystem::path& file) {
    CourseWalk(file).Check(course.Root());
}

}  // namespace app
