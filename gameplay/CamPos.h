#pragma once
// One camera pose: the main camera's local position and its local rotation as Euler angles
// in degrees.

#include "platform/core/FieldVisitor.h"
#include "platform/core/Math.h"

struct CamPos {
    bw::Vec3 Position{0, 0, 0};
    bw::Vec3 Rotation{0, 0, 0};

    void Fields(bw::FieldVisitor& v) {
        v("Position", Position);
        v("Rotation", Rotation);
    }
};
