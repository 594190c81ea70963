#pragma once
// The meshes and materials courses are built from, added to an asset library under the names
// the course files use. The road and water materials are shared: the colour schemes repaint
// them for every course at once.

#include <memory>

#include "platform/core/AssetLibrary.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace art {

struct CourseArt {
    static constexpr const char* Road1 = "Road1";
    static constexpr const char* Road2 = "Road2";
    static constexpr const char* Water = "Water";
    static constexpr const char* Marker = "Marker";
    static constexpr const char* FinishBanner = "FinishBanner";
    static constexpr const char* FinishPost = "FinishPost";
    static constexpr const char* Trophy = "Trophy";
    static constexpr const char* UnitBox = "UnitBox";
    // A prism on a right triangle: its right angle on the y axis, legs of 1 along +x and +z,
    // 1 high around y = 0 like the unit box (a road corner).
    static constexpr const char* UnitWedge = "UnitWedge";
    static constexpr const char* WaterSurface = "WaterSurface";
    static constexpr const char* Arrow = "Arrow";

    std::shared_ptr<bw::Material> road1;
    std::shared_ptr<bw::Material> road2;
    std::shared_ptr<bw::Material> water;

    // Makes them and adds them to `library`.
    static CourseArt Make(bw::AssetLibrary& library);
};

}  // namespace art
