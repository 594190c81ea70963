#pragma once
// The character templates: the player and the bot. Each is a soft blob on a body that runs at
// a fixed height (its position frozen in height, its rotation frozen), with its movement, fat
// gauge, fart propulsion and three fart effects, a gauge sprite and a name label over it.

#include <memory>

#include "art/race/RaceAnimators.h"
#include "art/race/RaceEffects.h"
#include "platform/core/AssetLibrary.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Template.h"

namespace app {

struct CharacterFactory {
    static constexpr const char* PlayerTemplate = "PlayerCharacter";
    static constexpr const char* BotTemplate = "BotCharacter";
    static constexpr const char* BodyPath = "Model/Blob";
    static constexpr const char* LabelPath = "NameTag/Label";

    std::shared_ptr<bw::Template> player;
    std::shared_ptr<bw::Template> bot;

    static CharacterFactory Make(bw::AssetLibrary& library, const art::RaceAnimators& animators,
                                 const art::RaceEffects& effects);

    // Writes `name` on a character's label (made from one of the templates).
    static void SetLabel(bw::SceneObject& character, const std::string& name);
};

}  // namespace app
