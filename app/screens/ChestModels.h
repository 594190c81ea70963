#pragma once
// The 3D chests of the chest box and the chest room, made of boxes: a wooden body with golden
// bands and a lock, a lid hinged at its back edge, and a glow behind for the flash. The tree
// is the one the package's chest animators drive:
//
//     ChestObject    (the root the animation controller and the events go on)
//       Body         at the root's origin; the box hangs below it, so a prize placed at the
//         Base       root's origin stands on the chest
//         Lid        hinged at the back of the top edge
//         Lock       on the front
//       Glow         a soft light, off until the flash
//
// A model under a UI element is drawn fitted into that element's rectangle, turned by the
// root's own rotation.

#include <string>

#include "platform/core/Math.h"

namespace bw {
class SceneObject;
}

namespace app::screens {

class ChestModels {
  public:
    ChestModels() = delete;

    // A chest under `parent` (a UI element), turned to show its front and one side.
    static bw::SceneObject& Build(bw::SceneObject& parent, const std::string& name, bw::Color wood);
};

}  // namespace app::screens
