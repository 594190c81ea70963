#include "app/race/RaceDesign.h"

namespace app::RaceDesign {

RacerDesign Player() {
    return {PlayerName, PlayerForce, 0, {0, RunHeight, 0}};
}

std::vector<RacerDesign> Bots() {
    // A staggered grid ahead of the player, left and right of its line, so no bot stands
    // between the camera and the player. The further ahead a bot starts, the slower it runs:
    // the player, at 50, has them all to catch, and a good line catches them all.
    return {
        {"Bubbles", 48.0f, 0, {-20, RunHeight, 10}}, {"Gusty", 47.0f, 1, {20, RunHeight, 20}},
        {"Puffy", 46.25f, 2, {-40, RunHeight, 30}},  {"Zephyr", 45.5f, 3, {40, RunHeight, 40}},
        {"Blimp", 45.0f, 4, {-14, RunHeight, 50}},
    };
}

std::vector<ColorScheme> ColorSchemes() {
    return {
        {bw::Color::Hex(0xF2C14E), bw::Color::Hex(0xF78154), bw::Color::Hex(0x3FA7D6)},
        {bw::Color::Hex(0xFF8FAB), bw::Color::Hex(0xFFD6E0), bw::Color::Hex(0x59D2E8)},
        {bw::Color::Hex(0x9BE564), bw::Color::Hex(0xE4F77B), bw::Color::Hex(0x1B998B)},
        {bw::Color::Hex(0xB388EB), bw::Color::Hex(0x8093F1), bw::Color::Hex(0x2E4A8B)},
    };
}

std::vector<CamPos> CamPoses() {
    return {
        {{0, 22, -38}, {22, 0, 0}},
        {{0, 13, -27}, {14, 0, 0}},
        {{0, 48, -32}, {50, 0, 0}},
    };
}

}  // namespace app::RaceDesign
