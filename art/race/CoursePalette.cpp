/*
 * Holds the table of colour schemes, built on the first call and shared by reference after that.
 */
#include "art/race/CoursePalette.h"

namespace art {

const std::vector<CourseColours>& CoursePalette::Schemes() {
    // Rows follow the field order of CourseColours: road1, road2, water.
    static const std::vector<CourseColours> schemes{
        {bw::Color::Hex(0xF2C14E), bw::Color::Hex(0xF78154), bw::Color::Hex(0x3FA7D6)},
        {bw::Color::Hex(0xFF8FAB), bw::Color::Hex(0xFFD6E0), bw::Color::Hex(0x59D2E8)},
        {bw::Color::Hex(0x9BE564), bw::Color::Hex(0xE4F77B), bw::Color::Hex(0x1B998B)},
        {bw::Color::Hex(0xB388EB), bw::Color::Hex(0x8093F1), bw::Color::Hex(0x2E4A8B)},
    };
    return schemes;
}

}  // namespace art
