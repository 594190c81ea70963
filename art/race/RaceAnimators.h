#pragma once
// The animation controllers of the race: the characters' (start, run, fly, fall, finish) and
// the spin of food and of the finish trophy.

#include <memory>

#include "platform/animation/AnimatorAsset.h"
#include "platform/core/AssetLibrary.h"

namespace art {

struct RaceAnimators {
    static constexpr const char* Character = "Character";
    static constexpr const char* FoodSpin = "FoodSpin";
    // The nodes the clips move: the characters' body and food's spinning part.
    static constexpr const char* CharacterBody = "Model";
    static constexpr const char* FoodVisual = "Visual";

    std::shared_ptr<bw::AnimatorAsset> character;
    std::shared_ptr<bw::AnimatorAsset> foodSpin;

    // `runHeight`: how far above the road the character's middle runs (its body moves below).
    static RaceAnimators Make(bw::AssetLibrary& library, float runHeight);
};

}  // namespace art
