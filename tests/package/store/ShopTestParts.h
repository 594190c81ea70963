#pragma once
// Pieces the store and shop tests build their scenes from: a catalogue loaded from scene data
// with products that have small model templates, the diamond counter panel tagged
// "GlobalDiamonds" with its wallet (built as a composition root builds it), animation
// controllers with the triggers the store fires.

#include <memory>
#include <string>
#include <vector>

#include "package/reward_ui/DynamicChangeableNumberImpl.h"
#include "package/reward_ui/DynamicChangeableNumberMono.h"
#include "package/store/DiamondWalletMono.h"
#include "package/store/Product.h"
#include "package/store/ProductsContainer.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/AssetLibrary.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Text.h"
#include "tests/package/core/support/ScreenTestScene.h"
#include "tests/package/support/TestCatalogue.h"

namespace shoptest {

namespace Store = Packages::Scripts::Runtime::Store;
namespace RewardUI = Packages::Scripts::Runtime::RewardUI;

using GroupEntry = bwtest::package::CatalogueGroup;
using ProductEntry = bwtest::package::CatalogueProduct;

// `count` products named <prefix>0, <prefix>1, … with ids from `firstId`.
std::vector<ProductEntry> Products(const std::string& prefix, int count, int firstId, const std::string& type,
                                   const std::string& group);

// A model template: "<name>Model" with a child "Part" and a child "SpawnPoint" 0.5 below.
std::shared_ptr<bw::Template> ModelTemplate(const std::string& name);

// An animation controller asset with these triggers and one idle state.
std::shared_ptr<bw::AnimatorAsset> TriggerAnimator(const std::string& name,
                                                   const std::vector<std::string>& triggers);
// Adds a controller playing such an asset to `object`.
bw::AnimationController& AddTriggers(bw::SceneObject& object, const std::vector<std::string>& triggers);
// Whether the trigger was fired since the last look; the look consumes it.
bool TakeTrigger(bw::AnimationController& controller, const std::string& trigger);

// The registry with the platform's UI types and every package type these tests load.
void RegisterTypes(bw::ComponentRegistry& registry);

// The shop tests' catalogue: every product with a small model template (ModelTemplate) at
// position (1, 2, 3), rotation (0, 90, 0) and scale 2, every group titled (by its id unless
// listed with a title) and in the order its first product comes.
class CatalogueParts : public bwtest::package::TestCatalogue {
  public:
    CatalogueParts(const std::vector<GroupEntry>& groups, const std::vector<ProductEntry>& entries);
};

// The diamond counter panel "PanelDiamondNumber" tagged "GlobalDiamonds" under the canvas:
// provider, reference holder, number text with its "Tick" controller, tick sound, the counter
// carrier and the package's wallet.
class DiamondsPanel {
  public:
    explicit DiamondsPanel(bwtest::package::ScreenTestScene& s);

    // Builds the counter from the stored balance, as the composition root does once the scene
    // is built.
    void Connect(bwtest::package::ScreenTestScene& s);

    const std::string& Shown() const { return text->text; }

    bw::SceneObject* panel = nullptr;
    bw::Text* text = nullptr;
    RewardUI::DynamicChangeableNumberMono* carrier = nullptr;
    Store::DiamondWalletMono* wallet = nullptr;
    std::shared_ptr<RewardUI::DynamicChangeableNumberImpl> counter;
};

}  // namespace shoptest
