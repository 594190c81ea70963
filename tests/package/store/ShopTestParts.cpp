/*
 * Builds the pieces from which a shop test puts its scene together: products with small models, a
 * products container, animators that only hold triggers, and a diamonds panel with a working
 * counter. Product entries pass through CatalogueParts twice: its constructor turns them into
 * assets in its library, and Load writes them as scene data whose product names are resolved
 * against that library. The registry given to Load must already know the store and UI types, which
 * RegisterTypes adds. DiamondsPanel also works in two steps, the constructor adding the components
 * and Connect joining them to a counter with sound.
 */
#include "tests/package/store/ShopTestParts.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "package/core/AudioPlayerImpl.h"
#include "package/core/AudioSourceGetterImpl.h"
#include "package/reward_ui/DynamicChangeableNumberProviderMono.h"
#include "package/reward_ui/DynamicChangeableNumberReferenceHolderMono.h"
#include "package/reward_ui/DynamicChangeableNumberSoundImpl.h"
#include "package/reward_ui/DynamicChangeableNumberSoundReferenceHolderMono.h"
#include "package/reward_ui/RegisterRewardUiTypes.h"
#include "package/store/GlobalDiamonds.h"
#include "package/store/RegisterStoreTypes.h"
#include "platform/animation/AnimatorBuilder.h"
#include "platform/audio/SoundClip.h"
#include "platform/core/Template.h"
#include "platform/storage/ObjectTreeJson.h"
#include "platform/ui/RegisterUiTypes.h"

namespace shoptest {

using nlohmann::json;

// Numbers names from 0 and ids from `firstId`: prefix "P", count 3 and firstId 5 give P0 with id
// 5, P1 with 6 and P2 with 7. A count of 0 gives an empty list. Fields not set here keep the
// defaults of ProductEntry.
std::vector<ProductEntry> Products(const std::string& prefix, int count, int firstId, const std::string& type,
                                   const std::string& group) {
    std::vector<ProductEntry> entries;
    for (int i = 0; i < count; ++i)
        entries.push_back({prefix + std::to_string(i), firstId + i, type, group});
    return entries;
}

std::shared_ptr<bw::Template> ModelTemplate(const std::string& name) {
    auto model = std::make_shared<bw::Template>(name + "Model");
    model->Root().CreateChild("Part");
    // Lies half a unit below the root, so a position taken from this child can be told from the
    // root's own.
    model->Root().CreateChild("SpawnPoint").Node().SetLocalPosition({0, -0.5f, 0});
    return model;
}

// The single state has no transitions, so nothing in the controller uses up a trigger; it stays
// set until TakeTrigger resets it.
std::shared_ptr<bw::AnimatorAsset> TriggerAnimator(const std::string& name,
                                                   const std::vector<std::string>& triggers) {
    bw::AnimatorBuilder builder(name);
    for (const std::string& trigger : triggers)
        builder.Trigger(trigger);
    return builder.State("Idle").Build();
}

bw::AnimationController& AddTriggers(bw::SceneObject& object, const std::vector<std::string>& triggers) {
    auto& controller = object.AddComponent<bw::AnimationController>();
    controller.SetController(TriggerAnimator(object.Name(), triggers));
    return controller;
}

// Reads a trigger and uses it up, so a second call returns false unless the trigger was set again
// in between. This lets a test check one firing at a time.
bool TakeTrigger(bw::AnimationController& controller, const std::string& trigger) {
    if (!controller.GetTrigger(trigger)) return false;
    controller.ResetTrigger(trigger);
    return true;
}

void RegisterTypes(bw::ComponentRegistry& registry) {
    bw::RegisterUiTypes(registry);
    Store::RegisterStoreTypes(registry);
    RewardUI::RegisterRewardUiTypes(registry);
}

CatalogueParts::CatalogueParts(std::vector<GroupEntry> groups, std::vector<ProductEntry> entries)
    : _groups(std::move(groups)), _entries(std::move(entries)) {
    for (const ProductEntry& entry : _entries) {
        Store::Product::Values values;
        values.object3D = ModelTemplate(entry.name);
        // None of the three is a neutral value, so a view that leaves out the position, rotation
        // or scale shows a visible difference.
        values.position = {1, 2, 3};
        values.rotation = {0, 90, 0};
        values.scale = {2, 2, 2};
        values.id = entry.id;
        values.typeId = entry.type;
        values.groupId = entry.group;
        auto product = std::make_shared<Store::Product>(entry.name, values);
        library.Add(product);
        products[entry.name] = product;
        // Entered before any event, so a product that was never selected still appears in the map
        // with 0.
        selected[entry.name] = 0;
        // The listener keeps `this`, so the CatalogueParts object must stay at its address and
        // outlive any raising of the event. The name is copied into the lambda and does not depend
        // on the loop variable.
        product->SelectedEvent.AddListener([this, name = entry.name] { ++selected[name]; });
    }
}

// Writes the parallel lists the container reads by index. Product lists get one entry per product
// and group lists one per distinct group, in order of first appearance: products of groups X, Y, X
// give _groupId [X, Y] and _productsGroup [X, Y, X].
Store::ProductsContainer& CatalogueParts::Load(bw::Scene& scene, const bw::ComponentRegistry& registry,
                                               const std::string& objectName) {
    std::vector<std::string> groupIds;
    std::vector<std::string> typeIds;
    // Each list starts as an explicit array, so with no products the scene data still holds empty
    // lists and not nulls.
    json fields = {{"_groupStartCost", json::array()},
                   {"_groupCostStep", json::array()},
                   {"_groupMaxCost", json::array()},
                   {"_groupCostCurrentStep", json::array()},
                   {"_groupCostController", json::array()},
                   {"_products", json::array()},
                   {"_productsGroup", json::array()},
                   {"_groupId", json::array()},
                   {"_typeId", json::array()},
                   {"_productsId", json::array()},
                   {"_pruductIsActive", json::array()},
                   {"_pruductIsBought", json::array()},
                   {"_groupTitles", json::array()},
                   {"_groupLast", json::array()}};
    json titles = json::array();
    for (const ProductEntry& entry : _entries) {
        if (std::find(groupIds.begin(), groupIds.end(), entry.group) == groupIds.end()) {
            groupIds.push_back(entry.group);
            // A group that the caller did not describe uses its id as its title and takes its
            // prices from the defaults of GroupEntry.
            GroupEntry group{entry.group, entry.group};
            for (const GroupEntry& g : _groups) {
                // The search does not stop at a match, so with two descriptions of the same id the
                // last one wins.
                if (g.id == entry.group) group = g;
            }
            fields["_groupId"].push_back(group.id);
            fields["_groupStartCost"].push_back(group.startCost);
            fields["_groupCostStep"].push_back(group.costStep);
            fields["_groupMaxCost"].push_back(group.maxCost);
            fields["_groupCostCurrentStep"].push_back(1);
            // Null means no price curve, so the group's price follows from start cost, step and
            // max.
            fields["_groupCostController"].push_back(nullptr);
            // The path must match the tree built below: a child "Titles" of the container holding
            // one object named after the group id.
            fields["_groupTitles"].push_back("Titles/" + group.id);
            titles.push_back(
                {{"name", group.id},
                 {"components", json::array({{{"type", "Text"}, {"fields", {{"text", group.title}}}}})}});
        }
        if (std::find(typeIds.begin(), typeIds.end(), entry.type) == typeIds.end()) {
            typeIds.push_back(entry.type);
            fields["_typeId"].push_back(entry.type);
        }
        fields["_products"].push_back(entry.name);
        fields["_productsGroup"].push_back(entry.group);
        fields["_productsId"].push_back(entry.id);
        fields["_pruductIsActive"].push_back(entry.active);
        fields["_pruductIsBought"].push_back(entry.bought);
    }
    const json tree = {
        {"name", objectName},
        {"tag", "ProductsContainer"},
        {"components", json::array({{{"type", Store::ProductsContainer::TypeName}, {"fields", fields}}})},
        {"children", json::array({{{"name", "Titles"}, {"active", false}, {"children", titles}}})},
    };
    // Product names are looked up in `library`, which the constructor filled. The returned
    // component belongs to the scene, so the reference is good only while that object exists.
    bw::SceneObject& root = bw::ObjectTreeJson::LoadInto(scene, tree, nullptr, {&registry, &library});
    return *root.GetComponent<Store::ProductsContainer>();
}

DiamondsPanel::DiamondsPanel(bwtest::package::ScreenTestScene& s) {
    panel = &s.AddRect(s.CanvasObject(), "PanelDiamondNumber", {300, 850}, {300, 100}).Owner();
    // Uses the constant of GlobalDiamonds instead of a literal, so the panel's tag follows if the
    // constant changes.
    panel->SetTag(std::string(Store::GlobalDiamonds::Tag));
    text = &s.AddText(*panel, "TextDiamondsNumber", "0", {40, 0}, {200, 80});
    auto& animator = text->Owner().AddComponent<bw::AnimationController>();
    animator.SetController(bw::AnimatorBuilder("DiamondsNumber").Bool("Tick").State("Idle").Build());
    auto& holder = panel->AddComponent<RewardUI::DynamicChangeableNumberReferenceHolderMono>();
    holder.textDiamondsNumber = &text->Owner();
    panel->AddComponent<RewardUI::DynamicChangeableNumberProviderMono>();
    auto& sounds = panel->AddComponent<RewardUI::DynamicChangeableNumberSoundReferenceHolderMono>();
    // The samples are all zero, so the clip can be played without any sound.
    sounds.oneCrystalCounting =
        std::make_shared<bw::SoundClip>("OneCrystalCounting", std::vector<float>(50, 0.0f), 1000);
    // Has no counter yet; Connect hands it one.
    carrier = &panel->AddComponent<RewardUI::DynamicChangeableNumberMono>();
    wallet = &panel->AddComponent<Store::DiamondWalletMono>();
}

// Relies on the provider and sound holder that the constructor added to the panel. The finished
// counter is shared between `counter` and the carrier, so a test that uses `counter` works on the
// same object as the panel.
void DiamondsPanel::Connect(bwtest::package::ScreenTestScene& s) {
    namespace Sound = Packages::Scripts::Runtime::Sound;
    auto audio = std::make_shared<Sound::AudioPlayerImpl>(
        std::make_shared<Sound::AudioSourceGetterImpl>(s.AudioController()));
    auto* provider = panel->GetComponent<RewardUI::DynamicChangeableNumberProviderMono>();
    auto* sounds = panel->GetComponent<RewardUI::DynamicChangeableNumberSoundReferenceHolderMono>();
    counter = std::make_shared<RewardUI::DynamicChangeableNumberImpl>(
        *provider, std::make_shared<RewardUI::DynamicChangeableNumberSoundImpl>(*sounds), audio);
    carrier->SetDynamicChangeableNumber(counter);
}

}  // namespace shoptest
