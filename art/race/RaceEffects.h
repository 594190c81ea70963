#pragma once
// The race's effect templates (a meal's sparkle, the splash, the finish burst, fireworks) and
// the characters' fart puffs, added to an asset library under the names courses use. The
// finish burst's confetti blocks are bodies without a push: the race adds what blows them
// apart.

#include <memory>
#include <vector>

#include "platform/core/AssetLibrary.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Template.h"
#include "platform/render/Material.h"

namespace art {

struct RaceEffects {
    static constexpr const char* EatBurst = "EatBurst";
    static constexpr const char* Splash = "Splash";
    static constexpr const char* FinishBurst = "FinishBurst";
    static constexpr const char* Firework = "Firework";
    static constexpr int FartKinds = 3;

    std::shared_ptr<bw::Template> eatBurst;
    std::shared_ptr<bw::Template> splash;
    std::shared_ptr<bw::Template> finishBurst;
    std::shared_ptr<bw::Template> firework;
    // One material per fart effect.
    std::vector<std::shared_ptr<bw::Material>> fartPuffs;

    static RaceEffects Make(bw::AssetLibrary& library);

    // Adds the fart effect `kind` (0 to FartKinds - 1) under `character`, switched off.
    bw::SceneObject& AddFart(bw::SceneObject& character, int kind) const;
};

}  // namespace art
