#pragma once
// The numbers that shape a race: world scale, the racers, the colour schemes and the camera
// poses. Courses are built to the same scale (tools/author).

#include <string>
#include <vector>

#include "gameplay/CamPos.h"
#include "gameplay/ColorScheme.h"
#include "platform/core/Math.h"

namespace app {

struct RacerDesign {
    std::string name;
    float force = 50.0f;
    int botNumber = 0;
    // Place on the start grid, from the start line's middle.
    bw::Vec3 start{0, 0, 0};
};

namespace RaceDesign {

// Characters are 6 units tall; their middle runs this high above the road top (y = 0).
inline constexpr float CharacterHeight = 6.0f;
inline constexpr float CharacterRadius = 1.5f;
inline constexpr float RunHeight = 3.1f;
inline constexpr float PlayerForce = 50.0f;
// Degrees of turn per pixel of horizontal drag.
inline constexpr float SpeedRotation = 0.2f;
inline constexpr const char* PlayerName = "Player";
// The parent of every character (the key of the stored fart effect follows its name).
inline constexpr const char* CharactersName = "Characters";

RacerDesign Player();
// Five bots, botNumber 0 to 4, on a grid ahead of the player and each slower than it.
std::vector<RacerDesign> Bots();
std::vector<ColorScheme> ColorSchemes();
std::vector<CamPos> CamPoses();

}  // namespace RaceDesign
}  // namespace app
