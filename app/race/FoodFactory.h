#pragma once
// The food templates: the snacks of art::FoodModels, spinning over the course. Each is a
// trigger sphere on the "Ignore Raycast" layer (so the characters' ground check looks through
// it) with its spin controller, its meal effect and the model on its spinning part.

#include <memory>
#include <vector>

#include "platform/core/AssetLibrary.h"
#include "platform/core/Template.h"

namespace app {

struct FoodFactory {
    // The radius within which a character's middle takes the food.
    static constexpr float TriggerRadius = 4.5f;

    // Makes the templates ("Donut", "Apple", "Burger", "Cupcake", "IceCream") and adds them to
    // `library`; the meal effect and the spin controller must be there already.
    static std::vector<std::shared_ptr<bw::Template>> Make(bw::AssetLibrary& library);
};

}  // namespace app
