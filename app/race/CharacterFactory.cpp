/*
 * Assembles the player and bot templates from one recipe and registers them in the asset library.
 * Make prepares the look and the gauge sprites that both share, then runs Character once for each.
 * Inside a template the parts are wired together: the mesh goes to Fat and the bot's controller,
 * the bar's renderer to ProgressBar, and that, with the fart effects, to Farting. SetLabel is for
 * later, on a character made from a template, since the label starts without a picture.
 */
#include "app/race/CharacterFactory.h"

#include <string>

#include "app/race/RaceDesign.h"
#include "art/race/CharacterModel.h"
#include "art/race/NameLabel.h"
#include "gameplay/BotController.h"
#include "gameplay/CharacterMove.h"
#include "gameplay/Farting.h"
#include "gameplay/Fat.h"
#include "gameplay/NamePanel.h"
#include "gameplay/PlayerController.h"
#include "gameplay/ProgressBar.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/Layers.h"
#include "platform/physics/Body.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/SkinnedMesh.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UiShapes.h"

namespace app {
namespace {

// What the characters are made of: the look, and the gauge's sprites.
struct CharacterArt {
    // Borrowed from a local variable of Make, so a CharacterArt must not outlive that call.
    const art::CharacterModel& model;
    std::shared_ptr<bw::Sprite> white;
    std::shared_ptr<bw::Sprite> bar;
};

std::shared_ptr<bw::Template> Character(bw::AssetLibrary& library, const CharacterArt& art,
                                        const art::RaceAnimators& animators, const art::RaceEffects& effects,
                                        bool isPlayer, std::shared_ptr<bw::Material> skin) {
    auto made = std::make_shared<bw::Template>(isPlayer ? CharacterFactory::PlayerTemplate
                                                        : CharacterFactory::BotTemplate);
    bw::SceneObject& root = made->Root();
    root.SetName(isPlayer ? RaceDesign::PlayerName : "Bot");
    root.SetLayer(bw::Layers::Characters);

    auto& body = root.AddComponent<bw::Body>();
    body.SetMass(1.0f);
    body.SetUseGravity(true);
    // Gravity is on, yet with the height frozen it cannot pull the runner down while this
    // constraint holds; movement is left the two horizontal axes.
    body.SetConstraints(bw::BodyConstraints::FreezePositionY | bw::BodyConstraints::FreezeRotation);
    auto& capsule = root.AddComponent<bw::CapsuleCollider>();
    capsule.SetRadius(RaceDesign::CharacterRadius);
    capsule.SetHeight(RaceDesign::CharacterHeight);
    auto& animator = root.AddComponent<bw::AnimationController>();
    animator.controller = animators.character;
    // The body's bobbing and turning is for the eye only.
    animator.cullingMode = bw::AnimatorCullingMode::CullUpdateTransforms;

    // The body: its parent node swells with the fat.
    bw::SceneObject& model = root.CreateChild(art::RaceAnimators::CharacterBody);
    // With the root at RunHeight, lowering the model by the same amount puts its origin at height
    // 0.
    model.Node().SetLocalPosition({0, -RaceDesign::RunHeight, 0});
    bw::SkinnedMesh& mesh = art.model.Dress(model, std::move(skin));

    std::vector<bw::Ref<bw::SceneObject>> farts;
    farts.reserve(art::RaceEffects::FartKinds);
    for (int kind = 0; kind < art::RaceEffects::FartKinds; ++kind)
        farts.emplace_back(effects.AddFart(root, kind));

    // The gauge over the head: a dark back and the bar, which grows from its left end.
    bw::SceneObject& gauge = root.CreateChild("Gauge");
    gauge.Node().SetLocalPosition({0, 8.2f, 0});
    auto& back = gauge.AddComponent<bw::SpriteRenderer>();
    back.sprite = art.white;
    back.color = bw::Color(0.1f, 0.1f, 0.15f, 0.7f);
    // A full bar leaves 0.2 of the back's width and 0.16 of its height showing around it as a dark
    // rim.
    back.size = {Runtime::ProgressBar::MaxSizeX + 0.2f, 0.5f};
    back.billboard = true;
    bw::SceneObject& barObject = gauge.CreateChild("Bar");
    // The bar's sprite has its pivot at the left edge (set in Make), so its node sits half a full
    // bar to the left: were MaxSizeX 4, a full bar would run from -2 to 2 and a half one from -2
    // to 0.
    barObject.Node().SetLocalPosition({-Runtime::ProgressBar::MaxSizeX * 0.5f, 0, -0.01f});
    auto& bar = barObject.AddComponent<bw::SpriteRenderer>();
    bar.sprite = art.bar;
    bar.color = isPlayer ? bw::Color::Hex(0x7CFC00) : bw::Color::Hex(0xFFB703);
    bar.size = {Runtime::ProgressBar::MaxSizeX, 0.34f};
    bar.billboard = true;
    bar.sortingOrder = 1;
    auto& progress = barObject.AddComponent<Runtime::ProgressBar>();
    progress.sprite = bar;

    // The name label, turned to the camera; its picture faces back along the label's forward.
    bw::SceneObject& tag = root.CreateChild("NameTag");
    tag.Node().SetLocalPosition({0, 9.4f, 0});
    tag.AddComponent<Runtime::NamePanel>();
    bw::SceneObject& label = tag.CreateChild("Label");
    label.Node().SetLocalEulerAngles({0, 180, 0});
    // Has no sprite until SetLabel supplies one; the names of these two nodes have to match
    // LabelPath, by which it finds them.
    label.AddComponent<bw::SpriteRenderer>();

    auto& move = root.AddComponent<Runtime::CharacterMove>();
    move.force = RaceDesign::PlayerForce;
    if (isPlayer) {
        root.AddComponent<Runtime::PlayerController>().speedRotation = RaceDesign::SpeedRotation;
    } else {
        root.AddComponent<Runtime::BotController>().meshRenderer = mesh;
    }
    root.AddComponent<Runtime::Fat>().bodyMesh = mesh;
    auto& farting = root.AddComponent<Runtime::Farting>();
    farting._particleSystemGo = farts;
    farting.progressBar = progress;
    farting.isPlayer = isPlayer;

    library.Add(made);
    return made;
}

}  // namespace

CharacterFactory CharacterFactory::Make(bw::AssetLibrary& library, const art::RaceAnimators& animators,
                                        const art::RaceEffects& effects) {
    const art::CharacterModel model(library);
    CharacterArt art{model, bw::UiShapes::White(), nullptr};
    // A sprite of its own over the same texture, since its pivot is changed next: moving the pivot
    // of the white sprite would also shift the gauge's back, which draws with it.
    art.bar = std::make_shared<bw::Sprite>("GaugeBar", art.white->GetTexture(), art.white->Rect());
    art.bar->pivot = {0.0f, 0.5f};
    library.Add(art.bar);

    CharacterFactory factory;
    factory.player = Character(library, art, animators, effects, true,
                               model.Skin("PlayerSkin", art::CharacterModel::PlayerSkin()));
    factory.bot = Character(library, art, animators, effects, false,
                            model.Skin("BotSkin", art::CharacterModel::BotSkin()));
    return factory;
}

// Gives up quietly when the node, its renderer or the new picture is missing, so the label then
// keeps what it showed before.
void CharacterFactory::SetLabel(bw::SceneObject& character, const std::string& name) {
    bw::SceneNode* label = character.Node().Find(LabelPath);
    if (!label) return;
    auto* renderer = label->Owner().GetComponent<bw::SpriteRenderer>();
    if (!renderer) return;
    if (auto sprite = art::NameLabel::Make(name)) renderer->SetSprite(std::move(sprite));
}

}  // namespace app
