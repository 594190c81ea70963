/*
 * Holds the fixed tables for the racers, colour schemes and camera poses. Each call builds a new
 * value, so callers can change their copy freely.
 */
#include "app/race/RaceDesign.h"

namespace app::RaceDesign {

RacerDesign Player() {
    // The player's botNumber is 0, the same as the first bot's, so the number alone does not tell
    // them apart.
    return {PlayerName, PlayerForce, 0, {0, RunHeight, 0}};
}

// The player starts at x = 0, so Blimp waits 18 units behind it.
std::vector<RacerDesign> Bots() {
    return {
        {"Bubbles", 47.0f, 0, {-50, RunHeight, 0}}, {"Gusty", 53.0f, 1, {-25, RunHeight, -6}},
        {"Puffy", 49.0f, 2, {25, RunHeight, -6}},   {"Zephyr", 55.0f, 3, {50, RunHeight, 0}},
        {"Blimp", 45.0f, 4, {0, RunHeight, -18}},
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
