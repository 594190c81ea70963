#pragma once
// The path of one element of a layout preset: step j glides to `Pos[j]` (an anchored
// position), beginning `Time[j]` seconds after the previous step began.

#include <vector>

#include "platform/core/FieldVisitor.h"
#include "platform/core/Math.h"

namespace Packages::Scripts::Runtime::ScreenPreset {

struct MovementList {
    std::vector<float> Time;
    std::vector<bw::Vec2> Pos;

    void Fields(bw::FieldVisitor& v) {
        v("Time", Time);
        v("Pos", Pos);
    }
};

}  // namespace Packages::Scripts::Runtime::ScreenPreset
