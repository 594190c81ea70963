#pragma once
// Pieces the store and shop tests build their scenes from: a catalogue loaded from scene data
// with products that have small model templates, the diamond counter panel tagged
// "GlobalDiamonds" with its wallet (built as a composition root builds it), animation
// controllers with the triggers the store fires.

#include <map>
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

namespace shoptest {

namespace Store = Packages::Scripts::Runtime::Store;
namespace RewardUI = Packages::Scripts::Runtime::RewardUI;

struct GroupEntry {
    std::string id;
    std::string title;
    int startCost = 100;
    int costStep = 0;
    int maxCost = 100;
};

struct ProductEntry {
    std::string name;
    int id = 0;
    std::string type;
    std::string group;
    // First-run defaults.
    bool bought = false;
    bool active = false;
};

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

// A catalogue on the object `objectName` (tag "ProductsContainer"), loaded from scene data:
// its products (added to `library` with model templates), the per-group prices and titles
// (text children "Titles/<group>") and the first-run defaults.
class CatalogueParts {
  public:
    CatalogueParts(std::vector<GroupEntry> groups, std::vector<ProductEntry> entries);

    // Loads the catalogue object into the scene (inside the caller's build, if any).
    Store::ProductsContainer& Load(bw::Scene& scene, const bw::ComponentRegistry& registry,
                                   const std::string& objectName = "ProductContainerNew");

    std::shared_ptr<Store::Product> Get(const std::string& name) const { return products.at(name); }
    // How often each product's SelectedEvent was raised.
    int Selected(const std::string& name) const { return selected.at(name); }

    bw::AssetLibrary library;
    std::map<std::string, std::shared_ptr<Store::Product>> products;
    std::map<std::string, int> selected;

  private:
    std::vector<GroupEntry> _groups;
    std::vector<ProductEntry> _entries;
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
