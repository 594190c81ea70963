#pragma once
// One colour scheme of the course: the two road colours and the water colour.

#include "platform/core/FieldVisitor.h"
#include "platform/core/Math.h"

struct ColorScheme {
    bw::Color Road1;
    bw::Color Road2;
    bw::Color Water1;

    void Fields(bw::FieldVisitor& v) {
        v("Road1", Road1);
        v("Road2", Road2);
        v("Water1", Water1);
    }
};
