/*
 * Builds the objects that shop tests put into their scenes. The catalogue constructor first orders
 * and titles the groups and gives every product a model, then hands both lists to its base class,
 * which does the rest. The diamond panel is made in two steps: the constructor adds the components
 * to the scene, and Connect later builds the counter from them and gives it to the carrier. Until
 * then the panel's counter is null.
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

// Prefix "K", count 3 and first id 10 give K0 to K2 with ids 10 to 12. The count must not be
// negative: the cast would turn it into a huge size and reserve would throw.
std::vector<ProductEntry> Products(const std::string& prefix, int count, int firstId, const std::string& type,
                                   const std::string& group) {
    std::vector<ProductEntry> entries;
    entries.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        entries.push_back({prefix + std::to_string(i), firstId + i, type, group});
    return entries;
}

std::shared_ptr<bw::Template> ModelTemplate(const std::string& name) {
    auto model = std::make_shared<bw::Template>(name + "Model");
    model->Root().CreateChild("Part");
    model->Root().CreateChild("SpawnPoint").Node().SetLocalPosition({0, -0.5f, 0});
    return model;
}

std::shared_ptr<bw::AnimatorAsset> TriggerAnimator(const std::string& name,
                                                   const std::vector<std::string>& triggers) {
    bw::AnimatorBuilder builder(name);
    for (const std::string& trigger : triggers)
        builder.Trigger(trigger);
    return builder.State("Idle").Build();
}

// Each call builds a new asset, named after the object, so two objects never share one through
// this function.
bw::AnimationController& AddTriggers(bw::SceneObject& object, const std::vector<std::string>& triggers) {
    auto& controller = object.AddComponent<bw::AnimationController>();
    controller.SetController(TriggerAnimator(object.Name(), triggers));
    return controller;
}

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

namespace {

// Walks the products and adds a group at its first appearance. Products of Blades, Skins, Blades
// give Blades, Skins. A listed group without products is left out, and a product's group that was
// not listed is still added.
std::vector<GroupEntry> GroupsInProductOrder(const std::vector<GroupEntry>& listed,
                                             const std::vector<ProductEntry>& entries) {
    std::vector<GroupEntry> groups;
    for (const ProductEntry& entry : entries) {
        if (std::any_of(groups.begin(), groups.end(),
                        [&](const GroupEntry& g) { return g.id == entry.group; }))
            continue;
        // The id serves as the title until a listed entry replaces it. The search does not stop at
        // a match, so the last of several entries with the same id wins.
        GroupEntry group{entry.group, entry.group};
        for (const GroupEntry& g : listed) {
            if (g.id == entry.group) group = g;
        }
        groups.push_back(group);
    }
    return groups;
}

// Works on a copy and overwrites any model or placement the caller gave. Each entry gets a
// template of its own.
std::vector<ProductEntry> WithModels(const std::vector<ProductEntry>& given) {
    std::vector<ProductEntry> entries = given;
    for (ProductEntry& entry : entries) {
        entry.model = ModelTemplate(entry.name);
        entry.position = {1, 2, 3};
        entry.rotation = {0, 90, 0};
        entry.scale = {2, 2, 2};
    }
    return entries;
}

}  // namespace

// Both helpers run before the base class is built, so they are free functions that use nothing of
// this object.
CatalogueParts::CatalogueParts(const std::vector<GroupEntry>& groups,
                               const std::vector<ProductEntry>& entries)
    : TestCatalogue(GroupsInProductOrder(groups, entries), WithModels(entries)) {}

// The members are plain pointers to parts of the scene `s`, so this object must not be used after
// that scene is gone.
DiamondsPanel::DiamondsPanel(bwtest::package::ScreenTestScene& s) {
    panel = &s.AddRect(s.CanvasObject(), "PanelDiamondNumber", {300, 850}, {300, 100}).Owner();
    panel->SetTag(std::string(Store::GlobalDiamonds::Tag));
    text = &s.AddText(*panel, "TextDiamondsNumber", "0", {40, 0}, {200, 80});
    auto& animator = text->Owner().AddComponent<bw::AnimationController>();
    animator.SetController(bw::AnimatorBuilder("DiamondsNumber").Bool("Tick").State("Idle").Build());
    auto& holder = panel->AddComponent<RewardUI::DynamicChangeableNumberReferenceHolderMono>();
    holder.textDiamondsNumber = &text->Owner();
    panel->AddComponent<RewardUI::DynamicChangeableNumberProviderMono>();
    auto& sounds = panel->AddComponent<RewardUI::DynamicChangeableNumberSoundReferenceHolderMono>();
    // The samples are all zero, so the counter has a clip to play that makes no sound.
    sounds.oneCrystalCounting =
        std::make_shared<bw::SoundClip>("OneCrystalCounting", std::vector<float>(50, 0.0f), 1000);
    carrier = &panel->AddComponent<RewardUI::DynamicChangeableNumberMono>();
    wallet = &panel->AddComponent<Store::DiamondWalletMono>();
}

// Looks up the provider and sound holder that the constructor added and uses them without a null
// check, so both must still be on the panel. The counter is shared between this object, where
// tests can reach it, and the carrier. Calling it again puts a new counter in place of the old
// one.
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
