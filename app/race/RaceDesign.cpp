#include "app/race/RaceDesign.h"

#include "art/race/CoursePalette.h"

namespace app::RaceDesign {

RacerDesign Player() {
    // The player's botNumber is 0, the same as the first bot's, so the number alone does not tell
    // them apart.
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
    std::vector<ColorScheme> schemes;
    for (const art::CourseColours& colours : art::CoursePalette::Schemes())
        schemes.push_back({colours.road1, colours.road2, colours.water});
    return schemes;
}

std::vector<CamPos> CamPoses() {
    return {
        {{0, 22, -38}, {22, 0, 0}},
        {{0, 13, -27}, {14, 0, 0}},
        {{0, 48, -32}, {50, 0, 0}},
    };
}

}  // namespace app::RaceDesign
