/*
 * Makes a template for each name in FoodModels::Names, in that order, adds it to the library and
 * returns the list. The root carries the trigger sphere and the eating behaviour, while the model
 * sits on a child node.
 */
#include "app/race/FoodFactory.h"

#include <string>

#include "art/race/FoodModels.h"
#include "art/race/RaceAnimators.h"
#include "art/race/RaceEffects.h"
#include "gameplay/Eat.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/Layers.h"
#include "platform/physics/SphereCollider.h"

namespace app {

std::vector<std::shared_ptr<bw::Template>> FoodFactory::Make(bw::AssetLibrary& library) {
    art::FoodModels models(library);
    std::vector<std::shared_ptr<bw::Template>> foods;
    for (const std::string& name : art::FoodModels::Names()) {
        auto food = std::make_shared<bw::Template>(name);
        bw::SceneObject& root = food->Root();
        root.SetLayer(bw::Layers::IgnoreRaycast);
        auto& trigger = root.AddComponent<bw::SphereCollider>();
        trigger.SetIsTrigger(true);
        trigger.SetRadius(TriggerRadius);
        auto& spin = root.AddComponent<bw::AnimationController>();
        // Looked up in the library, as the burst below is, so both have to be added before Make
        // runs.
        spin.controller = library.Find<bw::AnimatorAsset>(art::RaceAnimators::FoodSpin);
        // Food spins for the eye only.
        spin.cullingMode = bw::AnimatorCullingMode::CullUpdateTransforms;
        root.AddComponent<Runtime::Eat>().particle = library.Find<bw::Template>(art::RaceEffects::EatBurst);
        // The spinning part holds the model.
        bw::SceneObject& visual = root.CreateChild(art::RaceAnimators::FoodVisual);
        visual.SetLayer(bw::Layers::IgnoreRaycast);
        models.Dress(name, visual);
        // Has to come before the next line, whose move leaves `food` empty.
        library.Add(food);
        foods.push_back(std::move(food));
    }
    return foods;
}

}  // namespace app
