#include "app/flow/PlayerLook.h"

#include <optional>

#include "app/catalogue/Catalogue.h"
#include "app/race/RaceDesign.h"
#include "package/reward_ui/DiamondPrize.h"
#include "package/store/DiamondWalletMono.h"
#include "package/store/GlobalDiamonds.h"
#include "package/store/Product.h"
#include "package/store/ProductsContainer.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMesh.h"

namespace app {

namespace Store = Packages::Scripts::Runtime::Store;

namespace {

constexpr const char* OutfitName = "EquippedOutfit";
constexpr const char* BladeName = "EquippedBlade";

bw::SceneObject* PlayerModel(bw::Scene& scene) {
    bw::SceneObject* player = scene.Find(RaceDesign::PlayerName);
    if (!player) return nullptr;
    bw::SceneNode* model = player->Node().Find("Model");
    return model ? &model->Owner() : nullptr;
}

void Replace(bw::SceneObject& parent, const char* name) {
    if (bw::SceneNode* old = parent.Node().Find(name)) bw::DestroyImmediate(old->Owner());
}

// A copy that only looks: no behaviours of the shop's displays come along.
// With `layer`, the whole copy moves to that layer too.
void KeepLooksOnly(bw::SceneObject& object, std::optional<int> layer = {}) {
    if (layer) object.SetLayer(*layer);
    // Runs from the last component down, so a removal does not shift the ones still to be visited.
    // Types derived from MeshRenderer pass the cast and stay.
    for (std::size_t i = object.Components().size(); i-- > 0;) {
        bw::Component& c = *object.Components()[i];
        if (!dynamic_cast<bw::MeshRenderer*>(&c)) bw::DestroyImmediate(c);
    }
    for (std::size_t i = 0; i < object.Node().ChildCount(); ++i)
        KeepLooksOnly(object.Node().Child(i).Owner(), layer);
}

void ApplySkin(bw::SceneObject& model, const bw::Template& look) {
    const bw::SceneNode* character = look.Root().Node().Find("Character");
    // A template without a Character leaves the current outfit and material as they are.
    if (!character) return;
    if (const bw::SceneNode* body = character->Find("Body")) {
        const auto* source = body->Owner().GetComponent<bw::MeshRenderer>();
        bw::SceneNode* blob = model.Node().Find("Blob");
        auto* target = blob ? blob->Owner().GetComponent<bw::SkinnedMesh>() : nullptr;
        if (source && target && source->SharedMaterial()) target->SetSharedMaterial(source->SharedMaterial());
    }
    // Runs even if the new look has no Outfit, so that the old one does not stay on over the new
    // body.
    Replace(model, OutfitName);
    if (const bw::SceneNode* outfit = character->Find("Outfit")) {
        bw::SceneObject& copy = bw::Instantiate(outfit->Owner(), model);
        copy.SetName(OutfitName);
        copy.SetLayer(model.Layer());
        copy.Node().SetLocalPosition({0, 0, 0});
        copy.Node().SetLocalRotation(bw::Quat{1, 0, 0, 0});
        copy.Node().SetLocalScale(bw::Vec3(PlayerLook::ModelScale));
        KeepLooksOnly(copy);
    }
}

void ApplyBlade(bw::SceneObject& model, const bw::Template& look) {
    Replace(model, BladeName);
    bw::SceneObject& copy = bw::Instantiate(look.Root(), model);
    copy.SetName(BladeName);
    copy.SetLayer(model.Layer());
    // Held in the right hand, tilted forward.
    copy.Node().SetLocalPosition({3.1f, 2.4f, 0.9f});
    copy.Node().SetLocalEulerAngles({20, 0, -25});
    // 6.0 times 0.55 gives a scale of 3.3. The blade's size follows a change of ModelScale, but
    // the position above is in fixed numbers and does not.
    copy.Node().SetLocalScale(bw::Vec3(PlayerLook::ModelScale * 0.55f));
    KeepLooksOnly(copy);
}

void PayDiamonds(bw::Scene& scene, const Store::Product& product) {
    // A prize of 250 in the product's model pays 250; no model, no prize component, or a reward of
    // 0 or less pays the default 100.
    int amount = PlayerLook::DefaultDiamonds;
    if (const auto& look = product.Object3D()) {
        if (auto* prize =
                look->Root().GetComponentInChildren<Packages::Scripts::Runtime::RewardUI::DiamondPrize>(true);
            prize && prize->Reward() > 0) {
            amount = prize->Reward();
        }
    }
    if (Store::IDiamondWallet* wallet = Store::GlobalDiamonds::Wallet(scene)) {
        wallet->Add(amount);
        bw::Log::Info("Diamonds given: " + std::to_string(amount) + " (" + product.Name() + ")");
    }
}

}  // namespace

void PlayerLook::RefreshPreviewSource(bw::Scene& scene) {
    if (bw::SceneObject* old = scene.Find(std::string("/") + PreviewSourceName)) bw::DestroyImmediate(*old);
    bw::SceneObject* model = PlayerModel(scene);
    if (!model) return;
    bw::SceneObject& source = scene.CreateObject(PreviewSourceName);
    source.SetTag(PreviewTag);
    // The preview finds the first object with the tag, and its own copies carry the tag too:
    // the source comes before them all.
    source.Node().SetAsFirstSibling();
    // Far below the course, where no camera looks; the preview's copy is drawn in the
    // wardrobe's place on the UI layer.
    source.Node().SetPosition({0, -10000, 0});
    source.SetLayer(bw::Layers::UI);
    bw::SceneObject& body = bw::Instantiate(*model, source);
    // Facing the player, who races away from the camera, with the equipped blade in its hand.
    body.Node().SetLocalPosition({0, 0, 0});
    body.Node().SetLocalEulerAngles({0, 180, 0});
    KeepLooksOnly(body, bw::Layers::UI);
}

void PlayerLook::Listen(const Catalogue& catalogue) {
    for (const auto& product : catalogue.Products()) {
        // Held weakly: the listener is stored in the product's own event, and a shared pointer
        // there would keep the product alive through itself.
        std::weak_ptr<Store::Product> weak = product;
        product->SelectedEvent.AddListener([weak] {
            auto p = weak.lock();
            // Looked up when the event comes, so one subscription serves whichever scene is active
            // then.
            bw::Engine* engine = bw::Engine::Current();
            bw::Scene* scene = engine ? engine->ActiveScene() : nullptr;
            if (p && scene) Apply(*scene, *p);
        });
    }
}

void PlayerLook::Apply(bw::Scene& scene, const Store::Product& product) {
    if (product.TypeId() == DiamondsTypeId) {
        // Diamonds are paid when they are given, never again when the catalogue puts the
        // equipped products back on at start-up (a claimed diamond prize stays "active").
        const auto* catalogue = scene.FindObjectOf<Store::ProductsContainer>();
        if (!catalogue || !catalogue->IsReapplying()) PayDiamonds(scene, product);
        return;
    }
    bw::SceneObject* model = PlayerModel(scene);
    const auto& look = product.Object3D();
    if (!model || !look) return;
    if (product.TypeId() == "blade-default") {
        ApplyBlade(*model, *look);
    } else {
        ApplySkin(*model, *look);
    }
    // A wardrobe open now shows the new look at its next refresh.
    if (scene.Find(std::string("/") + PreviewSourceName)) RefreshPreviewSource(scene);
}

}  // namespace app
